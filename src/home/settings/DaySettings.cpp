/*
 * Carries the sounds and day-rhythm controls between QML and three stores: Defaults for the
 * sounds, DayRhythm for the two moments, and MacNotifications for the reminder times. No value is
 * kept here; getters ask the stores, setters write to them, and the stores' signals come back
 * through the constructor's connections as soundsOnChanged or rhythmChanged.
 */
#include "DaySettings.h"

#include "DayRhythm.h"
#include "Defaults.h"
#include "MacNotifications.h"

const QString DaySettings::soundsKey = QStringLiteral("soundsOn");

namespace {

// Both ends are included, and step must be above zero or the loop would not end. The label is
// padded to two digits, so 5 shows as "05" while its value stays the number 5.
QVariantList numberOptions(int from, int to, int step)
{
    QVariantList list;
    for (int value = from; value <= to; value += step)
        list.append(QVariantMap{{QStringLiteral("value"), value},
                                {QStringLiteral("label"), QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'))},
                                {QStringLiteral("symbol"), QString()}});
    return list;
}

} // namespace

DaySettings::DaySettings(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
    // Defaults reports every key through one signal, so other settings' changes are filtered out
    // here.
    connect(&m_parts.defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == soundsKey)
            Q_EMIT soundsOnChanged();
    });
    connect(&m_parts.rhythm, &DayRhythm::dawnOnChanged, this, &DaySettings::rhythmChanged);
    connect(&m_parts.rhythm, &DayRhythm::eveningOnChanged, this, &DaySettings::rhythmChanged);
    connect(&m_parts.rhythm, &DayRhythm::eveningMinutesChanged, this, &DaySettings::rhythmChanged);
    // The morning time is read from the notifications, so their changes must refresh the same
    // properties as the rhythm's.
    connect(&m_parts.notifications, &MacNotifications::settingsChanged, this, &DaySettings::rhythmChanged);
}

bool DaySettings::soundsOn() const
{
    // Sounds count as on until the user has stored a choice.
    return m_parts.defaults.boolean(soundsKey).value_or(true);
}

void DaySettings::setSoundsOn(bool on)
{
    m_parts.defaults.setBoolean(soundsKey, on);
    // The chime comes after the write, so the new setting is already stored when it sounds.
    if (on && m_parts.chime)
        m_parts.chime();
}

bool DaySettings::dawnOn() const
{
    return m_parts.rhythm.dawnOn();
}

void DaySettings::setDawnOn(bool on)
{
    m_parts.rhythm.setDawnOn(on);
}

bool DaySettings::eveningOn() const
{
    return m_parts.rhythm.eveningOn();
}

void DaySettings::setEveningOn(bool on)
{
    m_parts.rhythm.setEveningOn(on);
}

int DaySettings::eveningHour() const
{
    // Times are held as minutes since midnight: 1290 gives hour 21 here and minute 30 in
    // eveningMinute().
    return m_parts.rhythm.eveningMinutes() / 60;
}

int DaySettings::eveningMinute() const
{
    return m_parts.rhythm.eveningMinutes() % 60;
}

void DaySettings::setEveningTime(int hour, int minute)
{
    // A time out of range is dropped whole rather than clamped, so the value passed on stays
    // between 0 and 1439 (23:59).
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return;
    // The reminders move with the evening time: the evening panel and its reminder share it.
    m_parts.notifications.setMinutes(MacNotifications::Kind::Evening, hour * 60 + minute);
}

int DaySettings::dawnHour() const
{
    // Unlike the evening time, which is read from the rhythm, the morning time belongs to the
    // reminder alone.
    return m_parts.notifications.minutes(MacNotifications::Kind::Dawn) / 60;
}

int DaySettings::dawnMinute() const
{
    return m_parts.notifications.minutes(MacNotifications::Kind::Dawn) % 60;
}

void DaySettings::setDawnTime(int hour, int minute)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return;
    m_parts.notifications.setMinutes(MacNotifications::Kind::Dawn, hour * 60 + minute);
}

bool DaySettings::canCloseDay() const
{
    // Without a callback the day cannot be closed.
    return m_parts.todayHasIntention && m_parts.todayHasIntention();
}

void DaySettings::openMorningNow()
{
    m_parts.rhythm.presentDawn();
}

void DaySettings::closeDayNow()
{
    // Asked again at the call, because the state QML last read may be out of date.
    if (canCloseDay())
        m_parts.rhythm.presentEvening();
}

QVariantList DaySettings::hourOptions() const
{
    return numberOptions(0, 23, 1);
}

QVariantList DaySettings::minuteOptions() const
{
    // The last entry is 55, so the list has twelve entries and never reaches 60.
    return numberOptions(0, 55, 5);
}

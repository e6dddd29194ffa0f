/*
 * Plans the daily reminders with one single-shot timer set to the earliest reminder that is on.
 * When it fires, or the machine wakes, deliverDue() shows what fell due since the stored check
 * time, moves that time to now and calls reschedule() for the next one. Changes to the settings
 * only replan. Clicks come back from the notifier as tags, which open() turns into a panel or a
 * page of the home window. The evening time belongs to DayRhythm; the other times are kept in
 * Defaults.
 */
#include "MacNotifications.h"

#include "Clock.h"
#include "DayRhythm.h"
#include "Defaults.h"
#include "Language.h"
#include "Log.h"
#include "Notifier.h"
#include "WakeEvents.h"

#include <algorithm>
#include <chrono>

namespace {

// The last moment up to which reminders were considered; a launch catches up from here.
const QString checkedKey = QStringLiteral("notify.checkedAt");
const QString homePageKey = QStringLiteral("homePage");

// Gives "notify.dawn" for the switch, and minutesKey() adds to it for "notify.dawn.minutes". A
// changed rawValue() would therefore lose the user's stored settings.
QString onKey(MacNotifications::Kind kind)
{
    return QStringLiteral("notify.") + MacNotifications::rawValue(kind);
}

QString minutesKey(MacNotifications::Kind kind)
{
    return onKey(kind) + QStringLiteral(".minutes");
}

} // namespace

MacNotifications::MacNotifications(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
    , m_timer(m_parts.clock.createTimer())
{
    m_timer->setSingleShot(true);
    connect(m_timer.get(), &Timer::timeout, this, [this] { deliverDue(); });
    connect(&m_parts.notifier, &Notifier::activated, this, [this](const QString &tag, const QString &) {
        // The prefix is nine characters long, so "ostrelle.dawn" becomes "dawn". A tag without it
        // becomes an empty text, for which open() only asks for the home window.
        open(tag.startsWith(QLatin1String("ostrelle.")) ? tag.mid(9) : QString());
    });
    connect(&m_parts.notifier, &Notifier::failed, this, [](const QString &tag, const QString &error) {
        Log::write(QStringLiteral("notification ") + tag.mid(9) + QStringLiteral(" not scheduled: ") + error);
    });
    connect(&m_parts.notifier, &Notifier::allowedRead, this, [this](bool allowed) {
        // Before the first reading m_allowed is empty and equals neither value, so even a first
        // "false" is announced.
        if (m_allowed == allowed)
            return;
        m_allowed = allowed;
        Q_EMIT allowedChanged();
    });
    // One value serves the evening panel and the evening reminder.
    connect(&m_parts.rhythm, &DayRhythm::eveningMinutesChanged, this, [this] { reschedule(); });
}

MacNotifications::~MacNotifications() = default;

void MacNotifications::start()
{
    // A second start would connect the wake signal twice and run each check twice.
    if (m_started)
        return;
    m_started = true;
    connect(&m_parts.wake, &WakeEvents::woke, this, [this] { deliverDue(); });
    m_parts.notifier.readAllowed();
    deliverDue();
}

QString MacNotifications::rawValue(Kind kind)
{
    switch (kind) {
    case Kind::Dawn:
        return QStringLiteral("dawn");
    case Kind::Evening:
        return QStringLiteral("evening");
    case Kind::Prayer:
        return QStringLiteral("prayer");
    }
    return {};
}

std::optional<MacNotifications::Kind> MacNotifications::kindOf(const QString &raw)
{
    for (Kind kind : kinds) {
        if (rawValue(kind) == raw)
            return kind;
    }
    return std::nullopt;
}

// Minutes after midnight: 480 is 8:00, 1320 is 22:00 and 450 is 7:30. minutes() reads the evening
// from the rhythm and does not use the 1320 here.
int MacNotifications::defaultMinutes(Kind kind)
{
    switch (kind) {
    case Kind::Dawn:
        return 480;
    case Kind::Evening:
        return 1320;
    case Kind::Prayer:
        return 450;
    }
    return 0;
}

QString MacNotifications::title(Kind kind)
{
    switch (kind) {
    case Kind::Dawn:
        return ::tr("Morning intention");
    case Kind::Evening:
        return ::tr("Evening check-in");
    case Kind::Prayer:
        return ::tr("Prayer");
    }
    return {};
}

QString MacNotifications::body(Kind kind)
{
    // None of these names the intention, the journal or a person: they show on the lock screen.
    switch (kind) {
    case Kind::Dawn:
        return ::tr("Set one intention for today. It takes a breath.");
    case Kind::Evening:
        return ::tr("Close the day: kept, half, or let go?");
    case Kind::Prayer:
        return ::tr("A minute of prayer is ready for you.");
    }
    return {};
}

// A reminder that was never switched on counts as off.
bool MacNotifications::isOn(Kind kind) const
{
    return m_parts.defaults.boolean(onKey(kind)).value_or(false);
}

int MacNotifications::minutes(Kind kind) const
{
    if (kind == Kind::Evening)
        return m_parts.rhythm.eveningMinutes();
    return int(m_parts.defaults.integer(minutesKey(kind)).value_or(defaultMinutes(kind)));
}

void MacNotifications::set(Kind kind, bool on)
{
    m_parts.defaults.setBoolean(onKey(kind), on);
    Q_EMIT settingsChanged();
    // The desktop has no question to ask; reading again shows a notification service started since.
    if (on && m_allowed != true)
        m_parts.notifier.readAllowed();
    reschedule();
}

void MacNotifications::setMinutes(Kind kind, int value)
{
    if (kind == Kind::Evening)
        m_parts.rhythm.setEveningMinutes(value); // reschedules through eveningMinutesChanged
    else
        m_parts.defaults.setInteger(minutesKey(kind), value);
    Q_EMIT settingsChanged();
    reschedule();
}

QDateTime MacNotifications::fireTime(Kind kind, const QDateTime &moment) const
{
    // Counted as elapsed time from the start of the day: when the clock goes forward an hour in
    // the night, 480 minutes lands on 9:00 instead of 8:00.
    return moment.toLocalTime().date().startOfDay().addSecs(qint64(minutes(kind)) * 60);
}

void MacNotifications::reschedule()
{
    const QDateTime now = m_parts.clock.now();
    QDateTime next;
    for (Kind kind : kinds) {
        if (!isOn(kind))
            continue;
        // Today's time when still ahead, else tomorrow's.
        QDateTime fire = fireTime(kind, now);
        // At 9:00 a reminder for 8:00 moves to tomorrow. A time equal to now also counts as past,
        // or the timer would be set again at once for the reminder deliverDue() has just shown.
        if (fire <= now)
            fire = fireTime(kind, now.toLocalTime().addDays(1));
        if (!next.isValid() || fire < next)
            next = fire;
    }
    // Stays invalid when all reminders are off, and the timer then remains stopped.
    m_nextFire = next;
    m_timer->stop();
    if (next.isValid())
        m_timer->start(std::chrono::milliseconds(std::max<qint64>(0, now.msecsTo(next))));
}

void MacNotifications::deliverDue()
{
    const QDateTime now = m_parts.clock.now();
    // Without a stored time the check starts at now, so the very first launch shows nothing for
    // hours already gone.
    const QDateTime checked = m_parts.defaults.date(checkedKey).value_or(now);
    // Only today's reminders are caught up, each once: a day slept through is not replayed.
    for (Kind kind : kinds) {
        const QDateTime fire = fireTime(kind, now);
        // The span excludes its start and includes its end: checked 7:00 and now 8:00 shows an
        // 8:00 reminder, and the next check, starting from 8:00, does not show it again.
        if (isOn(kind) && fire > checked && fire <= now)
            deliver(kind);
    }
    // Moved forward even when nothing was due, so the next check does not go over the same span.
    m_parts.defaults.setDate(checkedKey, now);
    reschedule();
}

void MacNotifications::deliver(Kind kind)
{
    m_parts.notifier.show({QStringLiteral("ostrelle.") + rawValue(kind), title(kind), body(kind), ::tr("Open")});
}

void MacNotifications::open(const QString &kind)
{
    if (kind == QLatin1String("dawn")) {
        m_parts.rhythm.presentDawn();
        return;
    }
    if (kind == QLatin1String("evening")) {
        m_parts.rhythm.presentEvening();
        return;
    }
    // The page is stored before the signal, because whoever shows the home window reads it from
    // there. "update" is not a Kind, which is why open() takes text.
    if (kind == QLatin1String("update"))
        m_parts.defaults.setText(homePageKey, QStringLiteral("settings"));
    else if (kind == QLatin1String("prayer"))
        m_parts.defaults.setText(homePageKey, QStringLiteral("prayers"));
    Q_EMIT homeRequested();
}

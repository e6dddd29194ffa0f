/*
 * Keeps the saved prayer ids and the amen days in memory and writes them through to the defaults.
 * A change goes to memory first, then to the defaults, then out as a signal, so a listener that
 * reads back sees the new state. An amen also passes on to today's record and the essence ledger.
 */
#include "PrayerStore.h"

#include "Clock.h"
#include "Defaults.h"
#include "EssenceLedger.h"
#include "TodayStore.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QString PrayerStore::savedKey = u"prayersSaved"_s;
const QString PrayerStore::amenDaysKey = u"prayersAmenDays"_s;

PrayerStore::PrayerStore(Defaults &defaults, const Clock &clock, TodayStore &today, EssenceLedger &essence,
                         QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_today(today)
    , m_essence(essence)
    , m_saved(defaults.textList(savedKey).value_or(QStringList()))
{
    const QStringList days = defaults.textList(amenDaysKey).value_or(QStringList());
    m_amenDays = QSet<QString>(days.cbegin(), days.cend());
}

QString PrayerStore::todayKey() const
{
    return TodayStore::dayKey(m_clock.now());
}

bool PrayerStore::amenToday() const
{
    return m_amenDays.contains(todayKey());
}

void PrayerStore::toggleSaved(const QString &id)
{
    // Taking an id out and saving it again moves it to the front, since its old place is not
    // remembered.
    const qsizetype at = m_saved.indexOf(id);
    if (at >= 0)
        m_saved.removeAt(at);
    else
        m_saved.prepend(id);
    m_defaults.setTextList(savedKey, m_saved);
    Q_EMIT savedChanged();
}

void PrayerStore::amen(const Prayers::Reading &reading)
{
    // The desktop has no haptic engine to play the level change on.
    const QString day = todayKey();
    // A repeated amen on the same day skips the write and the signal, but still reaches
    // notePractice and earn below.
    if (!m_amenDays.contains(day)) {
        m_amenDays.insert(day);
        // Day keys sort as dates; only the written list is capped, the set keeps every key until the next launch.
        QStringList written(m_amenDays.cbegin(), m_amenDays.cend());
        // Sorted newest first, so the resize cuts off the oldest days.
        std::sort(written.begin(), written.end(), std::greater<>());
        if (written.size() > writtenAmenDays)
            written.resize(writtenAmenDays);
        m_defaults.setTextList(amenDaysKey, written);
        Q_EMIT amenDaysChanged();
    }
    m_today.notePractice(u"prayer"_s);
    // The last argument names the day and not the prayer, so two different prayers on one day
    // reach the ledger under the same key.
    m_essence.earn(EssenceKind::templeRitual, u"Prayer \u00B7 "_s + reading.title, u"prayer:"_s + day);
}

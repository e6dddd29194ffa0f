/*
 * Merges the day store's records into a longer-lived list of kept days and saves that list
 * whenever the merge alters it. The constructor loads and orders the list, subscribes to the store
 * and merges once; after that each daysChanged runs the same merge. The list stays sorted and free
 * of duplicates throughout, which the binary search depends on.
 */
#include "KeptDays.h"

#include "Streaks.h"

#include "Json.h"
#include "StoredJson.h"
#include "TodayStore.h"

#include <QJsonArray>

#include <algorithm>

const QString KeptDays::settingsKey = QStringLiteral("keptDaysV1");

namespace {

// A stored day: its key, "yyyy-MM-dd".
std::optional<qint64> keptDayFromJson(const QJsonValue &json, QString *error)
{
    const std::optional<QString> key = Json::toText(json, error);
    if (!key)
        return std::nullopt;
    // Texts that don't parse to a real date are reported as errors, so only valid days become
    // numbers.
    const QDate date = TodayStore::dateOfKey(*key);
    if (!date.isValid()) {
        Json::fail(error, QStringLiteral("$"), QStringLiteral("not a day key"));
        return std::nullopt;
    }
    return date.toJulianDay();
}

} // namespace

KeptDays::KeptDays(Defaults &defaults, const Clock &clock, const TodayStore &today, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_today(today)
{
    const QList<qint64> stored =
        StoredJson::load(defaults, settingsKey, clock, [](const QJsonValue &json, QString *error) {
            return Json::decodeList<qint64>(json, &keptDayFromJson, error);
        }).value_or(QList<qint64>());
    m_days.assign(stored.cbegin(), stored.cend());
    // The stored order is not relied on. Sorting has to come before unique, which removes only
    // neighbouring duplicates, and both before the first follow().
    std::sort(m_days.begin(), m_days.end());
    m_days.erase(std::unique(m_days.begin(), m_days.end()), m_days.end());

    connect(&today, &TodayStore::daysChanged, this, &KeptDays::follow);
    follow();
}

void KeptDays::follow()
{
    // After "Erase everything" nothing of the user's is written again.
    if (m_today.isErased())
        return;
    bool changed = false;
    const QMap<QString, TodayDay> &records = m_today.days();
    // Only days that have a record are visited, so a listed day without one is left as it is.
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        const QDate date = TodayStore::dateOfKey(it.key());
        if (!date.isValid())
            continue;
        const qint64 day = date.toJulianDay();
        // Searched anew for each record, as an insert or erase invalidates earlier iterators. When
        // the day is missing, this is also the place where inserting it keeps the order.
        const auto at = std::lower_bound(m_days.begin(), m_days.end(), day);
        const bool recorded = at != m_days.end() && *at == day;
        const bool kept = Streaks::kept(*it);
        if (kept && !recorded)
            m_days.insert(at, day);
        else if (!kept && recorded)
            m_days.erase(at);
        // The two differ exactly when the list was altered above, so a merge that finds nothing
        // new writes nothing.
        changed = changed || kept != recorded;
    }
    if (changed)
        save();
}

void KeptDays::save()
{
    QJsonArray keys;
    for (const qint64 day : m_days)
        keys.append(TodayStore::dayKey(QDate::fromJulianDay(day)));
    StoredJson::save(m_defaults, settingsKey, keys);
}

/*
 * Turns day records and the older history into one ascending list of distinct kept days, then
 * walks it once to count the streak. compute() builds the list and walk() relies on its order, as
 * the gaps between neighbours decide whether the streak goes on, is bridged or starts again. Days
 * are handled as Julian day numbers, so a gap is a plain subtraction, and become day keys again
 * only for the covered set.
 */
#include "Streaks.h"

#include "KeptDays.h"

#include "TodayStore.h"

#include <algorithm>

namespace {

bool anyText(const std::optional<QStringList> &texts)
{
    return texts && std::any_of(texts->cbegin(), texts->cend(), [](const QString &text) { return !text.isEmpty(); });
}

} // namespace

bool Streaks::kept(const TodayDay &day)
{
    return day.checkin.has_value() || anyText(day.amAnswers) || anyText(day.pmAnswers) || !day.am.isEmpty() ||
           !day.pm.isEmpty() ||
           std::any_of(day.tasks.cbegin(), day.tasks.cend(),
                       [](const TodayTask &task) { return task.done && !task.text.isEmpty(); }) ||
           (day.practices && !day.practices->isEmpty());
}

Streaks::Result Streaks::compute(const TodayStore &store, const KeptDays &history)
{
    return compute(store, history, store.now());
}

Streaks::Result Streaks::compute(const TodayStore &store, const KeptDays &history, const QDateTime &now)
{
    const QDate today = now.toLocalTime().date();
    const qint64 last = today.toJulianDay();
    const QMap<QString, TodayDay> &records = store.days();

    std::vector<qint64> recorded; // every day that has a record: there the record decides
    std::vector<qint64> keptDays;
    recorded.reserve(size_t(records.size()));
    keptDays.reserve(size_t(records.size()) + history.days().size());
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        const QDate date = TodayStore::dateOfKey(it.key());
        if (!date.isValid())
            continue;
        recorded.push_back(date.toJulianDay());
        if (date.toJulianDay() <= last && kept(*it))
            keptDays.push_back(date.toJulianDay());
    }
    // The binary search below needs ascending numbers, and the map is ordered by its key text.
    std::sort(recorded.begin(), recorded.end());
    for (const qint64 day : history.days()) {
        // History fills in only days without a record; a day whose record is not kept stays unkept
        // even if history lists it.
        if (day <= last && !std::binary_search(recorded.cbegin(), recorded.cend(), day))
            keptDays.push_back(day);
    }
    std::sort(keptDays.begin(), keptDays.end());
    // Two keys of one day would make a gap of none; the day counts once.
    keptDays.erase(std::unique(keptDays.begin(), keptDays.end()), keptDays.end());

    const auto todayRecord = records.constFind(TodayStore::dayKey(today));
    return walk(keptDays, today, todayRecord != records.cend() && kept(*todayRecord));
}

Streaks::Result Streaks::walk(const std::vector<qint64> &keptDays, QDate today, bool keptToday)
{
    Result result;
    result.keptToday = keptToday;
    if (keptDays.empty())
        return result;

    // Unlike result.days, this restarts after a bridged gap. With days 1 to 7 kept, 8 missed and 9
    // kept, day 7 earns a shield, the gap spends it, and the walk ends with 8 streak days, a run
    // of 1 and a best of 7.
    int run = 0;
    std::vector<qint64> covered;
    // Call it only after result.days has been raised, since it tests the new count.
    const auto earnShield = [&result] {
        if (result.days % shieldEvery == 0 && result.shields < mostShields)
            ++result.shields;
    };
    // Bridges the days after `from` with shields, or ends the streak when too few are held.
    const auto bridge = [&result, &covered](qint64 from, qint64 missed) {
        // All or nothing: 2 shields against 3 missed days bridge none of them. The shields and
        // covered days go with the ended streak, while the caller sets the day count.
        if (result.shields < missed) {
            covered.clear();
            result.shields = 0;
            return false;
        }
        result.shields -= int(missed);
        for (qint64 day = from + 1; day <= from + missed; ++day)
            covered.push_back(day);
        return true;
    };

    qint64 previous = keptDays.front();
    result.days = 1;
    run = 1;
    result.best = 1;
    for (auto it = keptDays.cbegin() + 1; it != keptDays.cend(); ++it) {
        const qint64 gap = *it - previous;
        if (gap == 1) {
            ++result.days;
            ++run;
            result.best = std::max(result.best, run);
            earnShield();
        } else if (bridge(previous, gap - 1)) {
            ++result.days;
            run = 1;
            earnShield();
        } else {
            // The day after the gap is itself kept, so the new streak begins at 1, not 0.
            result.days = 1;
            run = 1;
        }
        previous = *it;
    }

    // An unkept today is not missed yet: only the days strictly between the last kept day and today are.
    const qint64 sinceLast = today.toJulianDay() - previous;
    // Last kept on Monday and today Thursday leaves two missed days, which need two shields. A
    // failed bridge gives 0 here because no kept day follows it; the best run stays.
    if (sinceLast >= 2 && !bridge(previous, sinceLast - 1))
        result.days = 0;

    for (const qint64 day : covered)
        result.covered.insert(TodayStore::dayKey(QDate::fromJulianDay(day)));
    return result;
}

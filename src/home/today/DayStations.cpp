/*
 * Builds the day's stations from the record and a few facts, and picks the one to offer next.
 * build asks wrote, tasksDone and practised for part of the done states; next and allDone work on
 * the finished list. The positions in at ascend through that list, and next relies on this to find
 * the earliest fitting station.
 */
#include "DayStations.h"

#include "Language.h"
#include "Text.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DayStations {

bool wrote(const std::optional<QStringList> &answers, const QString &text)
{
    const QStringList list = answers.value_or(QStringList());
    if (std::any_of(list.cbegin(), list.cend(), [](const QString &answer) { return !Text::isSpaceBlank(answer); }))
        return true;
    return !text.isEmpty();
}

int tasksDone(const TodayDay &day)
{
    return int(std::count_if(day.tasks.cbegin(), day.tasks.cend(),
                             [](const TodayTask &task) { return task.done && !task.text.isEmpty(); }));
}

bool practised(const TodayDay &day, bool amenToday)
{
    const QStringList practices = day.practices.value_or(QStringList());
    // A day whose practices are just "step" and "habit" does not count, unless amenToday is set.
    return amenToday || std::any_of(practices.cbegin(), practices.cend(),
                                    [](const QString &name) { return name != u"step"_s && name != u"habit"_s; });
}

QList<Station> build(const TodayDay &day, const Facts &facts)
{
    const int tasks = tasksDone(day);
    const bool practice = practised(day, facts.amenToday);
    const bool closed = day.outcome.has_value();
    // Keep the entries in ascending order of at. Two finished tasks leave the tasks station undone
    // with a progress of 2 / 3.0, about 0.67; the 3.0 avoids integer division.
    return {
        {u"intention"_s, QT_TRID_NOOP("Intention"), u"sun.max"_s, 0.0, day.intention.has_value(),
         day.intention ? *day.intention : ::tr("Set one for today"), Opens::Dawn},
        {u"am"_s, QT_TRID_NOOP("Morning"), u"sunrise"_s, 0.14, wrote(day.amAnswers, day.am), ::tr("Morning Revivovud"),
         Opens::Journal},
        {u"zovoz"_s, QT_TRID_NOOP("Ridid"), u"circle.circle"_s, 0.32, day.checkin.has_value(),
         day.checkin ? trf("Ridid %lld", qint64(facts.zovoz.value_or(0))) : ::tr("Rate how aligned you feel"),
         Opens::Checkin},
        {u"tasks"_s, QT_TRID_NOOP("3 things"), u"checklist"_s, 0.5, tasks == 3, trf("%lld of 3 done", qint64(tasks)),
         Opens::Tasks, tasks / 3.0},
        {u"practice"_s, QT_TRID_NOOP("Practice"), u"hands.and.sparkles"_s, 0.68, practice,
         practice ? ::tr("Done today") : ::tr("Pray or breathe"), Opens::Practice},
        {u"pm"_s, QT_TRID_NOOP("Evening"), u"moon.stars"_s, 0.86, wrote(day.pmAnswers, day.pm),
         ::tr("Evening Reflection"), Opens::Journal},
        {u"close"_s, QT_TRID_NOOP("Close"), u"checkmark.seal"_s, 1.0, closed,
         closed ? ::tr("Day closed") : trf("Close at %@", facts.eveningLabel), Opens::Evening},
    };
}

std::optional<qsizetype> next(const QList<Station> &stations, double fraction)
{
    std::optional<qsizetype> firstOpen;
    for (qsizetype i = 0; i < stations.size(); ++i) {
        if (stations.at(i).done)
            continue;
        // The fallback for when each open station lies further back than behind allows.
        if (!firstOpen)
            firstOpen = i;
        // At fraction 0.5 the limit is 0.42, so an open station at 0.5 wins over an open one at
        // 0.32. At 0.39 the limit is 0.31 and the one at 0.32 still comes first.
        if (stations.at(i).at >= fraction - behind)
            return i;
    }
    return firstOpen;
}

bool allDone(const QList<Station> &stations)
{
    return std::all_of(stations.cbegin(), stations.cend(), [](const Station &station) { return station.done; });
}

} // namespace DayStations

/*
 * Builds made-up records whose values follow from an index and, for the habit log, the date passed
 * in, so the same arguments give the same data on each run. Day records are handed back for the
 * caller to store, while the habits and their log are written straight to the given defaults. The
 * two paths share no state and can run in either order.
 */
#pragma once

#include "Defaults.h"
#include "HabitStore.h"
#include "TodayDay.h"
#include "TodayStore.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// The records the benches fill a year of use with.
namespace BenchRecords {

// Numbered words: a count of 3 with the seed "task" gives "task0 task1 task2", and zero gives an
// empty string.
inline QString words(int count, const QString &seed)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(seed + QString::number(i));
    return list.join(QLatin1Char(' '));
}

// A day record with every part written, the n-th of a run.
inline TodayDay fullDay(int n)
{
    // Only the task flags and the two remainders below depend on n, so records repeat every 12.
    // Keep n at zero or above, as a negative one gives negative remainders.
    TodayDay day;
    day.am = words(30, QStringLiteral("morning"));
    day.pm = words(30, QStringLiteral("evening"));
    // One task in three gets false, at n % 3: n = 4 gives true, false, true.
    for (int i = 0; i < 3; ++i)
        day.tasks[i] = {words(6, QStringLiteral("task")), i != n % 3};
    for (int i = 0; i < 3; ++i)
        day.gratitude[i] = words(8, QStringLiteral("thanks"));
    day.checkin = TodayDay::Checkin{{QStringLiteral("stability"), 3},
                                    {QStringLiteral("execution"), 4},
                                    {QStringLiteral("regulation"), 2},
                                    {QStringLiteral("closure"), 5}};
    day.redirectsChosen = n % 4;
    day.blocksHeld = n % 3;
    day.authenticity = 4;
    QStringList answers;
    for (int i = 0; i < 9; ++i)
        answers.append(words(15, QStringLiteral("answer")));
    day.amAnswers = answers;
    day.pmAnswers = answers;
    day.alive = words(10, QStringLiteral("alive"));
    day.practices = QStringList{QStringLiteral("pray"), QStringLiteral("breathe"), QStringLiteral("habit")};
    day.intention = words(8, QStringLiteral("intention"));
    day.intentionServes = words(6, QStringLiteral("serves"));
    day.outcome = QStringLiteral("half");
    day.outcomeWhy = words(12, QStringLiteral("because"));
    day.forTheWork = true;
    return day;
}

// 20 habits over the four parts, targets 1 to 3, some due on weekdays only; each met on about two days in three of
// the last 366.
inline void storeHabits(Defaults &defaults, const QDate &today)
{
    QJsonArray habits;
    QJsonObject log;
    const char *parts[] = {"morning", "afternoon", "evening", "anytime"};
    for (int n = 0; n < 20; ++n) {
        // Padding n to two digits keeps the ids equally long and distinct up to n = 99.
        const QString id = QStringLiteral("00000000-0000-4000-8000-0000000000%1").arg(n, 2, 10, QLatin1Char('0'));
        const int target = 1 + n % 3;
        habits.append(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), QStringLiteral("Habit %1").arg(n + 1)},
            {QStringLiteral("symbol"), QStringLiteral("checkmark.circle")},
            {QStringLiteral("target"), target},
            {QStringLiteral("days"), n % 4 == 3 ? QJsonArray{2, 3, 4, 5, 6} : QJsonArray{1, 2, 3, 4, 5, 6, 7}},
            {QStringLiteral("part"), QString::fromLatin1(parts[n % 4])}});
        // Counts back from today, both ends included. Adding n staggers the gaps: habit 0 skips
        // today and 3 days back, habit 1 skips 2 and 5 days back.
        for (int back = 0; back <= HabitStore::keptDays; ++back) {
            if ((back + n) % 3 == 0)
                continue;
            const QString day = TodayStore::dayKey(today.addDays(-back));
            // This is a copy, empty for a day not logged yet, so it must be put back after the
            // insert to keep the other habits' counts.
            QJsonObject counts = log.value(day).toObject();
            counts.insert(id, target);
            log.insert(day, counts);
        }
    }
    defaults.setData(QStringLiteral("habitsV1"), QJsonDocument(habits).toJson(QJsonDocument::Compact));
    defaults.setData(QStringLiteral("habitLogV1"), QJsonDocument(log).toJson(QJsonDocument::Compact));
}

} // namespace BenchRecords

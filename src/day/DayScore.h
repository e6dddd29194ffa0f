#pragma once

#include "DayScorePart.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class HabitTally;
class TodayStore;

// The 0 to 100 score of a calendar day from what the user did in it, with the usual score of the
// days before it. Keeps nothing: every call reads the stores afresh.
class DayScore
{
public:
    struct DayEntry
    {
        QDateTime day;
        int score = 0;
        bool operator==(const DayEntry &other) const = default;
    };

    // Without a habit tally no habit is ever due.
    DayScore(const TodayStore &store, const HabitTally *habits);

    QList<DayScorePart> parts(const QDateTime &date) const;
    int score(const QDateTime &date) const;
    std::optional<int> usual(const QDateTime &before) const;
    static std::optional<QString> versusUsual(int score, std::optional<int> usual);
    // How far the score lies above the usual one (below when negative); a point either way counts as on it, 0.
    static int pointsAboveUsual(int score, int usual);
    // The day-score line for the companion's context, for the current moment.
    QStringList leads() const;
    // The seven days ending with the date, oldest first, each with its score.
    QList<DayEntry> lastWeek(const QDateTime &date) const;

private:
    const TodayStore &m_store;
    const HabitTally *m_habits;
};

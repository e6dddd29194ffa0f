#pragma once

#include <QDateTime>

// What the day score needs of the habits: for a date, how many habits are due on its weekday and how
// many of those reached their target that day. The habit store answers it.
class HabitTally
{
public:
    struct Count
    {
        int done = 0;
        int due = 0;
        bool operator==(const Count &other) const = default;
    };

    virtual ~HabitTally() = default;
    // Only reads; done never exceeds due.
    virtual Count todayTally(const QDateTime &date) const = 0;
};

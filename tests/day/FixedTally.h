#pragma once

#include "HabitTally.h"

// A habit tally that answers the same count for every date.
struct FixedTally : HabitTally
{
    Count todayTally(const QDateTime &) const override { return count; }
    Count count;
};

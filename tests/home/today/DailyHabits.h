#pragma once

#include "HabitStore.h"

// Adds habits due every day to the store, the first `done` of them done today.
inline void addDailyHabits(HabitStore &habits, int count, int done)
{
    for (int i = 0; i < count; ++i) {
        Habit habit;
        habit.id = QStringLiteral("H%1").arg(i);
        habit.name = QStringLiteral("Habit %1").arg(i);
        habits.add(habit);
        if (i < done)
            habits.tap(habit);
    }
}

#pragma once

#include <optional>

// Told when the user closes the day, with the day's score and the usual score (none while there is
// too little history). The celebrations announce it.
class DayCloseAnnouncer
{
public:
    virtual ~DayCloseAnnouncer() = default;
    virtual void dayClosed(int score, std::optional<int> usual) = 0;
};

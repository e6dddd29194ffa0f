#pragma once

// Opens the day's two calm panels on request: the dawn panel (the morning intention) and the evening panel (closing
// the day). Views and cards that lead there ask through this, so they can be tested without the rhythm's schedule.
class DayPanels
{
public:
    virtual ~DayPanels() = default;
    virtual void presentDawn() = 0;
    virtual void presentEvening() = 0;
};

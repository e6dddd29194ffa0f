#pragma once

#include "Page.h"
#include "TodayDay.h"

#include "../../day/DayFixture.h"

#include <optional>

// A local time on the Wednesday the Today page's tests are set on.
inline QDateTime at(int hour, int minute)
{
    return DayFixture::localTime(2026, 3, 4, hour, minute);
}

// A check-in that rates all four areas alike.
inline TodayDay::Checkin allAt(int rating)
{
    return {{QStringLiteral("stability"), rating},
            {QStringLiteral("execution"), rating},
            {QStringLiteral("regulation"), rating},
            {QStringLiteral("closure"), rating}};
}

// The page the home window shows, as the settings keep it.
inline std::optional<Page::Id> shownPage(const DayFixture &day)
{
    return Page::fromRaw(day.defaults.text(Page::key).value_or(QString()));
}

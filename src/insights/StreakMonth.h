#pragma once

#include <QDate>

#include <optional>

// The month the streak calendar shows: where its first day falls in a week that starts on the locale's first
// weekday, and how bright a kept day is drawn.
namespace StreakMonth {

struct Span
{
    QDate first;  // the month's first day
    int lead = 0; // blank cells before it, 0 to 6
    int days = 0; // days in the month
};

// The month of today, its weeks starting on firstWeekday. An invalid date gives an empty span.
Span span(QDate today, Qt::DayOfWeek firstWeekday);
// A kept day's brightness: 0.35 + 0.6 × score / 100 with a check-in score, 0.45 without one.
double intensity(std::optional<int> score);

} // namespace StreakMonth

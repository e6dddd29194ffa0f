/*
 * Places a month in a week grid and maps a check-in score to a brightness.
 */
#include "StreakMonth.h"

StreakMonth::Span StreakMonth::span(QDate today, Qt::DayOfWeek firstWeekday)
{
    if (!today.isValid())
        return {};
    Span result;
    result.first = QDate(today.year(), today.month(), 1);
    // Adding 7 keeps the difference from going negative: a month starting on Monday (1) in weeks
    // from Sunday (7) gets 1 blank cell.
    result.lead = (result.first.dayOfWeek() - int(firstWeekday) + 7) % 7;
    result.days = result.first.daysInMonth();
    return result;
}

double StreakMonth::intensity(std::optional<int> score)
{
    return score ? 0.35 + 0.6 * double(*score) / 100.0 : 0.45;
}

#pragma once

#include "EssenceEvent.h"
#include "TodaySpaneResult.h"

#include <QDateTime>
#include <QList>

#include <optional>

class EssenceLedger;
class TodayStore;

// What the charts of the stat details show, worked out from the stores for a range of days: every series, its
// domain, its day bins and its averages. Days are calendar days of the local time zone (a day bin starts at local
// midnight and lasts 23, 24 or 25 hours), never multiples of 24 hours. Pure reads; nothing is kept.
namespace StatCharts {

// A mark at x (a moment) and y.
struct Point
{
    QDateTime x;
    double y = 0;

    bool operator==(const Point &other) const = default;
};

// A bar over one day bin, in fractions of the plot: its left edge and width along x, its height along y.
struct Bar
{
    double left = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Bar &other) const = default;
};

// The start of the local calendar day of a moment, as a moment of the local time zone.
QDateTime dayStart(const QDateTime &moment);
// The bars over day bins (each point's x a day's start, its y the bar's value) in a plot from `from` to `to`
// and from 0 to yMax: each fills the middle of its bin, cut off where it leaves the plot; a bin wholly outside the
// plot has no bar.
QList<Bar> dayBars(const QList<Point> &days, const QDateTime &from, const QDateTime &to, double yMax);
// The top of an automatic value scale for values up to `highest`: four equal steps of 1, 2 or 5 times a power of
// ten (4 for nothing to show).
double automaticTop(double highest);

// The Ridid score over the last `range` days, ending today.
struct Ridid
{
    QList<Point> rated;         // the rated days, oldest first, each at its day's start
    QDateTime from;             // the start of the first day of the range
    QDateTime to;               // the current moment
    std::optional<int> average; // the mean of the rated scores, its fraction dropped
    std::optional<int> today;   // today's score
    double pointArea = 0;       // the points' area in square points: smaller above 30 days
};
// The diameter of a round point of that area.
double pointDiameter(double area);
Ridid ridid(const TodayStore &store, int range);

// The essence earned per day in the window of `range` calendar days that ends today.
struct Essence
{
    QDateTime from;                     // the start of the window's first day, inclusive
    QDateTime to;                       // the current moment
    QList<Point> days;                  // each day's start and its gains summed, oldest first
    std::optional<EssenceEvent> latest; // the newest credit, whatever its age
};
Essence essence(const EssenceLedger &ledger, const QDateTime &now, int range);

// The well-being results taken in the last `range` days (the current moment moved back, not to a day's start).
struct Inner
{
    QDateTime windowStart;                  // inclusive
    QList<TodaySpaneResult> results;        // inside the window, by time, the stored order kept for equal times
    std::optional<TodaySpaneResult> latest; // the newest stored result, whatever its age
    QDateTime from;                         // the automatic x domain around the results
    QDateTime to;
};
Inner inner(const TodayStore &store, int range);

// The authenticity ratings of the last `range` calendar days, today included.
struct Authenticity
{
    QList<Point> rated;            // each rated day's start and its rating, oldest first
    std::optional<double> average; // their mean
    std::optional<int> today;      // today's rating
    QDateTime from;                // the automatic x domain: the first rated day's start
    QDateTime to;                  // the end of the last rated day
};
Authenticity authenticity(const TodayStore &store, int range);

} // namespace StatCharts

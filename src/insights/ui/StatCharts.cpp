/*
 * Turns the day records, well-being results and essence credits into chart series with their x
 * domain, averages and latest values. The range functions read a store afresh and return a plain
 * struct; dayBars and automaticTop then turn day values into bar fractions and an axis top. Days
 * stand for their local midnight, which dayBars needs to measure a bin. An empty selection still
 * gives a domain, so callers have to look at the lists to know whether there is anything to draw.
 */
#include "StatCharts.h"

#include "EssenceLedger.h"
#include "Momentum.h"
#include "TodayStore.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The share of its day bin a bar fills, centred in the bin.
constexpr double barShare = 0.7;
// Points in the 90-day view, and in the shorter ones.
constexpr double smallPoint = 12;
constexpr double largePoint = 30;
constexpr int largestRangeWithLargePoints = 30;

double fraction(const QDateTime &moment, const QDateTime &from, qint64 span)
{
    return double(from.msecsTo(moment)) / double(span);
}

// The domain around moments that the charts without a fixed domain use: from the first one's day to the end of
// the last one's day; the whole window while there are none.
std::pair<QDateTime, QDateTime> aroundDays(const QDateTime &first, const QDateTime &last,
                                           std::pair<QDateTime, QDateTime> window)
{
    if (!first.isValid())
        return window;
    // The end is the midnight after the last day: 3 March 14:00 to 5 March 09:00 gives 3 March
    // 00:00 to 6 March 00:00.
    return {StatCharts::dayStart(first), StatCharts::dayStart(last).date().addDays(1).startOfDay()};
}

} // namespace

QDateTime StatCharts::dayStart(const QDateTime &moment)
{
    return moment.toLocalTime().date().startOfDay();
}

QList<StatCharts::Bar> StatCharts::dayBars(const QList<Point> &days, const QDateTime &from, const QDateTime &to,
                                           double yMax)
{
    QList<Bar> bars;
    const qint64 span = from.msecsTo(to);
    // A zero span would divide by zero in fraction; the negated comparison also turns away a yMax
    // that is not a number.
    if (span <= 0 || !(yMax > 0))
        return bars;
    for (const Point &day : days) {
        const QDateTime end = day.x.toLocalTime().date().addDays(1).startOfDay();
        const double binLeft = fraction(day.x, from, span);
        const double binWidth = fraction(end, from, span) - binLeft;
        // With a share of 0.7 a bar leaves 0.15 of its bin free on either side: a bin from 0.5 to
        // 0.6 gets a bar from 0.515 to 0.585.
        const double left = std::max(0.0, binLeft + binWidth * (1 - barShare) / 2);
        const double right = std::min(1.0, binLeft + binWidth * (1 + barShare) / 2);
        if (right <= left)
            continue;
        bars.append({left, right - left, std::clamp(day.y / yMax, 0.0, 1.0)});
    }
    return bars;
}

double StatCharts::automaticTop(double highest)
{
    constexpr int steps = 4;
    if (!(highest > 0) || !std::isfinite(highest))
        return steps;
    // For 130 the rough step is 32.5 and the power 10; 10 and 20 are too small, 50 is enough, so
    // the top is 200.
    const double rough = highest / steps;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough)
            return steps * factor * power;
    }
    // Reached when rounding in the logarithm leaves ten times the power just under the rough step.
    return steps * 10 * power;
}

double StatCharts::pointDiameter(double area)
{
    // Solves area = pi * (d / 2)^2 for d; an area of 30 gives about 6.2.
    return 2 * std::sqrt(std::max(area, 0.0) / std::numbers::pi);
}

StatCharts::Ridid StatCharts::ridid(const TodayStore &store, int range)
{
    const QDateTime now = store.now();
    const QList<Momentum::ScoredDay> scores = Momentum::scores(range, 0, store);
    Ridid detail;
    for (const Momentum::ScoredDay &day : scores) {
        if (day.score)
            detail.rated.append({dayStart(day.date), double(*day.score)});
    }
    // The domain runs from the first to the last entry of Momentum::scores, rated or not, so
    // unrated days at the ends keep their room; without entries it has no length.
    detail.from = scores.isEmpty() ? now : dayStart(scores.constFirst().date);
    detail.to = scores.isEmpty() ? now : scores.constLast().date;
    detail.average = Momentum::average(scores);
    detail.today = store.zovozScore(store.today(), now);
    detail.pointArea = range > largestRangeWithLargePoints ? smallPoint : largePoint;
    return detail;
}

StatCharts::Essence StatCharts::essence(const EssenceLedger &ledger, const QDateTime &now, int range)
{
    Essence detail;
    // Today counts as one of the days, so 7 goes back 6; a range below 1 is treated as 1.
    detail.from = now.toLocalTime().date().addDays(-(std::max(range, 1) - 1)).startOfDay();
    detail.to = now;
    // Grouped by their day's start; the map keeps the days in order, oldest first.
    QMap<QDateTime, double> sums;
    for (const EssenceEvent &event : ledger.recent()) {
        if (event.at >= detail.from)
            sums[dayStart(event.at)] += event.gained;
    }
    for (auto day = sums.cbegin(); day != sums.cend(); ++day)
        detail.days.append({day.key(), day.value()});
    if (!ledger.recent().isEmpty())
        detail.latest = ledger.recent().constFirst();
    return detail;
}

StatCharts::Inner StatCharts::inner(const TodayStore &store, int range)
{
    const QDateTime now = store.now();
    Inner detail;
    detail.windowStart = now.toLocalTime().addDays(-range);
    for (const TodaySpaneResult &result : store.spane()) {
        if (result.at >= detail.windowStart)
            detail.results.append(result);
    }
    std::stable_sort(detail.results.begin(), detail.results.end(),
                     [](const TodaySpaneResult &a, const TodaySpaneResult &b) { return a.at < b.at; });
    detail.latest = store.latestSpane();
    const bool none = detail.results.isEmpty();
    std::tie(detail.from, detail.to) =
        aroundDays(none ? QDateTime() : detail.results.constFirst().at,
                   none ? QDateTime() : detail.results.constLast().at, {detail.windowStart, now});
    return detail;
}

StatCharts::Authenticity StatCharts::authenticity(const TodayStore &store, int range)
{
    const QDateTime now = store.now();
    Authenticity detail;
    double sum = 0;
    // Counts down so that the oldest day comes first: a range of 3 visits 2, 1 and 0 days back.
    for (int back = range - 1; back >= 0; --back) {
        const QDateTime date = now.toLocalTime().addDays(-back);
        const auto day = store.days().constFind(TodayStore::dayKey(date));
        // Unrated days are skipped, not taken as 0: ratings of 4 and 5 with a gap between them
        // average 4.5.
        if (day == store.days().cend() || !day->authenticity)
            continue;
        detail.rated.append({dayStart(date), double(*day->authenticity)});
        sum += *day->authenticity;
    }
    if (!detail.rated.isEmpty())
        detail.average = sum / double(detail.rated.size());
    detail.today = store.today().authenticity;
    const bool none = detail.rated.isEmpty();
    std::tie(detail.from, detail.to) =
        aroundDays(none ? QDateTime() : detail.rated.constFirst().x, none ? QDateTime() : detail.rated.constLast().x,
                   {now.toLocalTime().date().addDays(-(std::max(range, 1) - 1)).startOfDay(), now});
    return detail;
}

/*
 * Reads day records over a period and reduces them to kept counts, a score, a change and a trend.
 * The work meets in read(): it counts kept days in this span and the one before, gathers scores
 * oldest first, drops days without one, and then compares either today with the week before or the
 * later half of the span with the earlier. Missing scores stay missing instead of counting as 0.
 * Nothing is kept between calls; it all comes from the store passed in.
 */
#include "Momentum.h"

#include "Streaks.h"

#include "TodayStore.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

struct PeriodRow
{
    Momentum::Period period;
    const char16_t *name;
    int span;
};

constexpr std::array<PeriodRow, 3> periodRows{{
    {Momentum::Period::Day, u"Daily", 1},
    {Momentum::Period::Week, u"Weekly", 7},
    {Momentum::Period::Month, u"Monthly", 30},
}};

const PeriodRow &periodRow(Momentum::Period period)
{
    // The result is used without a check, so each Period needs its row in the table.
    return *std::find_if(periodRows.cbegin(), periodRows.cend(),
                         [period](const PeriodRow &row) { return row.period == period; });
}

// The day `back` days before today: the current moment moved back in the local calendar.
QDateTime daysBefore(const QDateTime &now, int back)
{
    // Moves by calendar days and not by 24-hour steps, so a clock change neither skips nor repeats
    // a date.
    return now.toLocalTime().addDays(-back);
}

std::optional<TodayDay> recordOf(const TodayStore &store, const QDateTime &date)
{
    const auto found = store.days().constFind(TodayStore::dayKey(date));
    return found == store.days().cend() ? std::nullopt : std::optional<TodayDay>(*found);
}

// Leaves out days without a score but keeps the order, which the split into halves in read()
// relies on.
QList<int> rated(const QList<Momentum::ScoredDay> &scores)
{
    QList<int> values;
    for (const Momentum::ScoredDay &entry : scores) {
        if (entry.score)
            values.append(*entry.score);
    }
    return values;
}

int mean(const QList<int> &values)
{
    qint64 sum = 0;
    for (const int value : values)
        sum += value;
    // The list must not be empty, which the callers check first. The division drops the fraction:
    // 75, 80 and 80 give 235 / 3 = 78.
    return int(sum / values.size());
}

} // namespace

QString Momentum::name(Period period)
{
    return QString::fromUtf16(periodRow(period).name);
}

std::optional<Momentum::Period> Momentum::periodNamed(const QString &name)
{
    for (const PeriodRow &row : periodRows) {
        if (name == QStringView(row.name))
            return row.period;
    }
    return std::nullopt;
}

int Momentum::span(Period period)
{
    return periodRow(period).span;
}

int Momentum::keptCount(int last, int endingDaysAgo, const TodayStore &store)
{
    const QDateTime now = store.now();
    int count = 0;
    for (int i = 0; i < last; ++i) {
        // With endingDaysAgo 0 the count starts at today; with last 7 and endingDaysAgo 7 it
        // covers the days 7 to 13 back.
        const auto found = store.days().constFind(TodayStore::dayKey(daysBefore(now, i + endingDaysAgo)));
        if (found != store.days().cend() && Streaks::kept(*found))
            ++count;
    }
    return count;
}

QList<Momentum::ScoredDay> Momentum::scores(int last, int endingDaysAgo, const TodayStore &store)
{
    const QDateTime now = store.now();
    QList<ScoredDay> entries;
    entries.reserve(std::max(last, 0));
    // Runs from the oldest day to the newest: last 7 and endingDaysAgo 1 go from 7 days back to
    // yesterday. A last of 0 or less gives an empty list.
    for (int back = last + endingDaysAgo - 1; back >= endingDaysAgo; --back) {
        const QDateTime date = daysBefore(now, back);
        entries.append({date, store.zovozScore(recordOf(store, date), date)});
    }
    return entries;
}

std::optional<int> Momentum::average(const QList<ScoredDay> &days)
{
    qint64 sum = 0;
    int rated = 0;
    for (const ScoredDay &day : days) {
        if (day.score) {
            sum += *day.score;
            ++rated;
        }
    }
    return rated > 0 ? std::optional(int(sum / rated)) : std::nullopt;
}

// Takes its own copy, because sorting would otherwise destroy the caller's day order.
int Momentum::median(QList<int> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype count = values.size();
    if (count % 2 == 1)
        return values.at(count / 2);
    // An even count averages the two middle values and drops the fraction: 60 and 71 give 65.
    return (values.at(count / 2 - 1) + values.at(count / 2)) / 2;
}

Momentum::Trend Momentum::trend(int delta)
{
    if (std::abs(delta) < smallestChange)
        return Trend::Steady;
    return delta > 0 ? Trend::Rising : Trend::Easing;
}

Momentum::Read Momentum::read(Period period, const TodayStore &store)
{
    const int n = span(period);
    Read result;
    result.span = n;
    result.kept = keptCount(n, 0, store);
    // Starts where the current span ends, so the two never share a day.
    result.keptBefore = keptCount(n, n, store);

    if (period == Period::Day) {
        result.score = store.zovozScore(store.today(), store.now());
        // Begins at yesterday, so today's score is not part of the average it is measured against.
        const QList<int> before = rated(scores(7, 1, store));
        if (result.score && !before.isEmpty())
            result.delta = *result.score - mean(before);
    } else {
        const QList<int> values = rated(scores(n, 0, store));
        if (!values.isEmpty())
            result.score = mean(values);
        if (values.size() >= fewestRatedForTrend) {
            // With an odd count the middle value belongs to neither half: 7 values compare the
            // last 3 with the first 3. For 50, 60, 55, 70, 65, 75, 80 the medians are 75 and 55, a
            // change of 20.
            const qsizetype half = values.size() / 2;
            result.delta = median(values.last(half)) - median(values.first(half));
        }
    }
    // Without a change to judge, the trend keeps the default that Read gives it.
    if (result.delta)
        result.trend = trend(*result.delta);
    return result;
}

QString Momentum::phase(std::optional<int> score)
{
    if (!score)
        return QStringLiteral(QT_TRID_NOOP("No read yet"));
    // The limits are tested from the top down, so each needs only its lower bound: 70 fails 80,
    // passes 66 and reads "Building momentum".
    if (*score >= 80)
        return QStringLiteral(QT_TRID_NOOP("In flow"));
    if (*score >= 66)
        return QStringLiteral(QT_TRID_NOOP("Building momentum"));
    if (*score >= 50)
        return QStringLiteral(QT_TRID_NOOP("Finding rhythm"));
    if (*score >= 30)
        return QStringLiteral(QT_TRID_NOOP("Recalibrating"));
    return QStringLiteral(QT_TRID_NOOP("Starting out"));
}

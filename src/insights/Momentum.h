#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class TodayStore;

// How the user shows up now against just before: kept days of the current day, week or month against as many
// days before them, the Ridid score over the period and whether it is rising, steady or easing, and the phase a
// score names. Computed afresh from the day records at every call; days are calendar days of the local time
// zone, never multiples of 24 hours.
namespace Momentum {

// The period of a read, apart from the day store's review periods; its name is its identifier and its label.
enum class Period { Day, Week, Month };
QString name(Period period); // "Daily", "Weekly", "Monthly"
std::optional<Period> periodNamed(const QString &name);
// The days of the kept window: 1, 7 or 30.
int span(Period period);

enum class Trend { Rising, Steady, Easing };

// Fewest rated days for a week's or month's trend, and the smallest change that is not steady.
inline constexpr int fewestRatedForTrend = 6;
inline constexpr int smallestChange = 4;

struct Read
{
    int kept = 0;
    int keptBefore = 0;
    int span = 0;
    std::optional<Trend> trend; // only with a delta
    std::optional<int> delta;   // the change of the Ridid score, when it can be worked out
    std::optional<int> score;   // the period's Ridid score, none without a rated day

    bool operator==(const Read &other) const = default;
};

struct ScoredDay
{
    QDateTime date; // the current moment moved back by whole local days
    std::optional<int> score;

    bool operator==(const ScoredDay &other) const = default;
};

// The kept days among the `last` calendar days that end `endingDaysAgo` days before today (0: ending today).
int keptCount(int last, int endingDaysAgo, const TodayStore &store);
// Those days oldest first, each with its Ridid score or none.
QList<ScoredDay> scores(int last, int endingDaysAgo, const TodayStore &store);
// The mean of the rated scores among days, its fraction dropped; none without a rated day.
std::optional<int> average(const QList<ScoredDay> &days);
// The median of whole numbers: 0 for none, the mean of the middle two truncated for an even count.
int median(QList<int> values);
Read read(Period period, const TodayStore &store);
// Below 4 either way steady, else rising or easing.
Trend trend(int delta);
// The phase a score names, in English: "No read yet" without a score, else from "Starting out" to "In flow".
QString phase(std::optional<int> score);

} // namespace Momentum

// The check-in score, the zovoz score and the period keys.
#include "TodayStore.h"

#include "Numbers.h"

#include <array>

// Weighted mean of four axes on a 0 to 100 scale. A rating of 1 gives 0 points, 3 gives 50 and 5
// gives 100; an axis without a rating counts as 50, so an empty check-in scores 50. The weights
// add up to 1 and pair with the axes by position, so reordering allAxes() changes the score.
int TodayStore::score(const Checkin &checkin)
{
    static constexpr std::array<double, 4> weights{0.25, 0.3, 0.25, 0.2};
    const auto axes = TodayKinds::allAxes();
    double sum = 0;
    for (qsizetype i = 0; i < axes.size(); ++i) {
        const auto found = checkin.constFind(TodayKinds::rawValue(axes.at(i)));
        double points = 50;
        if (found != checkin.constEnd())
            points = *found <= 0 ? 0 : (std::min(*found, 5) - 1) * 25;
        sum += points * weights.at(std::size_t(i));
    }
    return int(Numbers::roundHalfAwayFromZero(sum));
}

// Mean of the parts that exist, divided by the weights used, so a missing part doesn't lower the
// score. A check-in score of 80 with authenticity 3 and no SPANE result gives (56 + 7.5) / 0.85,
// rounded to 75.
std::optional<int> TodayStore::zovozScore(const std::optional<Day> &day, const QDateTime &date) const
{
    if (!day || !day->checkin)
        return std::nullopt;
    double valueSum = score(*day->checkin) * 0.7;
    double weightSum = 0.7;
    if (day->authenticity) {
        valueSum += (std::clamp(*day->authenticity, 1, 5) - 1) * 25 * 0.15;
        weightSum += 0.15;
    }
    const QDateTime latest = date.addSecs(86400);
    const QDateTime earliest = date.addSecs(-2419200);
    for (const auto &result : m_spane) {
        // From 28 days before the date to one day after it. The newest result stands first, so the
        // first match is the latest.
        if (result.at <= latest && result.at > earliest) {
            valueSum += (double(result.positive) - result.negative + 24) / 48.0 * 100 * 0.15;
            weightSum += 0.15;
            break;
        }
    }
    return int(Numbers::roundHalfAwayFromZero(valueSum / weightSum));
}

QString TodayStore::weekKey(const QDateTime &date)
{
    const QDate local = date.toLocalTime().date();
    int year = 0;
    // weekNumber() also sets the ISO year, which can differ from the calendar year: 30 December
    // 2024 gives "2025-W1".
    const int week = local.isValid() ? local.weekNumber(&year) : 0;
    return QStringLiteral("%1-W%2").arg(year).arg(week);
}

QString TodayStore::periodKey(Period period, const QDateTime &date)
{
    const QDate local = date.toLocalTime().date();
    switch (period) {
    case Period::Day:
        return QStringLiteral("day:") + dayKey(date);
    case Period::Week:
        return weekKey(date);
    case Period::Month:
        return QString::asprintf("month:%04d-%02d", local.isValid() ? local.year() : 0,
                                 local.isValid() ? local.month() : 0);
    case Period::Year:
        return QStringLiteral("year:%1").arg(local.isValid() ? local.year() : 0);
    }
    return {};
}

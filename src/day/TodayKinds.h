#pragma once

#include <QList>
#include <QString>

#include <optional>

// How the day's intention ended; stored in a day record as its raw text.
enum class TodayOutcome { Kept, Half, LetGo };

// The four axes of the rudizovnt check-in, in the order every list of axes is shown and scored.
enum class TodayAxis { Stability, Execution, Regulation, Closure };

// The review periods.
enum class TodayPeriod { Day, Week, Month, Year };

namespace TodayKinds {

QString rawValue(TodayOutcome outcome);
QString rawValue(TodayAxis axis);
QString rawValue(TodayPeriod period);

// The value whose raw text equals the given text exactly, or none.
std::optional<TodayOutcome> outcome(const QString &raw);
std::optional<TodayAxis> axis(const QString &raw);
std::optional<TodayPeriod> period(const QString &raw);

QList<TodayAxis> allAxes();
QList<TodayPeriod> allPeriods();

// "daily", "weekly", "monthly", "yearly".
QString adjective(TodayPeriod period);
// The number of days a period's material covers, counted back from today: 1, 7, 30, 365.
int days(TodayPeriod period);

} // namespace TodayKinds

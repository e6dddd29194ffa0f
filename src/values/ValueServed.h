#pragma once

#include <QDateTime>
#include <QString>

class TodayStore;

// How much one value has been lived lately: over today and the 13 days before, every day whose intention served
// the value (letter case aside) counts, and adds credit by how the day ended: kept 1, half 0.5, let go 0.25, and
// 0.5 while the evening is still open. Seven kept days fill the medallion.
namespace ValueServed {

inline constexpr int windowDays = 14;
inline constexpr double fullCredit = 7.0;

struct Result
{
    double fill = 0; // 0...1
    int days = 0;    // 0...14
    bool operator==(const Result &other) const = default;
};

Result compute(const TodayStore &today, const QString &value, const QDateTime &now);

} // namespace ValueServed

#include "Numbers.h"

#include <cmath>
#include <limits>

namespace Numbers {

double roundHalfAwayFromZero(double value)
{
    // std::round rounds halves away from zero and, unlike floor(x + 0.5), never rounds
    // 0.49999999999999994 up.
    return std::round(value);
}

qint64 roundToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (rounded >= limit)
        return std::numeric_limits<qint64>::max();
    if (rounded < -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(rounded);
}

} // namespace Numbers

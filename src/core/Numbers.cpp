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

namespace {

// A whole number (or NaN) as an integer, held at the ends of the range.
qint64 wholeToInteger(double whole)
{
    if (std::isnan(whole))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (whole >= limit)
        return std::numeric_limits<qint64>::max();
    if (whole < -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(whole);
}

} // namespace

qint64 roundToInteger(double value)
{
    return wholeToInteger(std::round(value));
}

qint64 truncateToInteger(double value)
{
    return wholeToInteger(std::trunc(value));
}

} // namespace Numbers

#pragma once

#include <QtGlobal>

// Number rules shared by every subsystem.
namespace Numbers {

// The nearest whole number, halves away from zero: 37.5 gives 38, -37.5 gives -38.
double roundHalfAwayFromZero(double value);
// The same as an integer; a value that is not a number gives 0 and one beyond the range of qint64
// gives its nearest end.
qint64 roundToInteger(double value);
// The whole part, cut toward zero (12.9 gives 12, -12.9 gives -12), with the same ends as roundToInteger().
qint64 truncateToInteger(double value);

} // namespace Numbers

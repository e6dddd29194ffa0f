/*
 * Computes the stations of a goal's path and the width of their titles, taking a negative step
 * count as none.
 */
#include "GoalPath.h"

#include <algorithm>
#include <cmath>

namespace GoalPath {

QList<QPointF> points(int steps, double width)
{
    const int count = std::max(0, steps);
    // With no steps the divisor is 1 and the flag alone sits at x 18; 4 steps across 336 put the
    // points 75 apart.
    const double spread = count == 0 ? 1 : count;
    QList<QPointF> stations;
    stations.reserve(count + 1);
    for (int i = 0; i <= count; ++i)
        stations.append({18 + (width - 36) * i / spread, 26 + 10 * std::sin(1.1 * i)});
    return stations;
}

double titleWidth(int steps, double width)
{
    return std::max((width - 36) / (std::max(0, steps) + 1) - 6, 60.0);
}

} // namespace GoalPath

#pragma once

#include <QList>
#include <QPointF>

// Where a goal's path puts its stations: one point for each step and one for the flag, along a gently waving road
// across the width, the first 18 points in from the left and the flag 18 in from the right.
namespace GoalPath {

// The steps' points, then the flag's: steps + 1 points in all.
QList<QPointF> points(int steps, double width);
// The width of a station's title: an equal share of the road, at least 60.
double titleWidth(int steps, double width);

} // namespace GoalPath

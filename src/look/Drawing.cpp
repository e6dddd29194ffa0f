/*
 * Computes the box around a drawing in one pass over its points.
 */
#include "Drawing.h"

#include <algorithm>

QRectF Drawing::bounds() const
{
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const QList<QPointF> &stroke : strokes) {
        for (const QPointF &point : stroke) {
            // The first point seeds all four edges, as starting from zero would pull the origin
            // in: (10, 20) and (30, 50) give width 20, height 30.
            if (!any) {
                left = right = point.x();
                top = bottom = point.y();
                any = true;
                continue;
            }
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            top = std::min(top, point.y());
            bottom = std::max(bottom, point.y());
        }
    }
    return any ? QRectF(left, top, right - left, bottom - top) : QRectF();
}

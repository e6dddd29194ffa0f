/*
 * Measures and cuts paths by walking their flattened polygons. Both functions flatten in the same
 * way, so the fractions in trimmed() match the distances it walks.
 */
#include "PathTrim.h"

#include <QLineF>
#include <QPolygonF>

#include <cmath>

namespace PathTrim {

qreal length(const QPainterPath &path)
{
    qreal total = 0;
    for (const QPolygonF &polygon : path.toSubpathPolygons()) {
        for (qsizetype i = 1; i < polygon.size(); ++i)
            total += QLineF(polygon[i - 1], polygon[i]).length();
    }
    return total;
}

QPainterPath trimmed(const QPainterPath &path, qreal from, qreal to)
{
    QPainterPath result;
    from = qBound(0.0, from, 1.0);
    to = qBound(0.0, to, 1.0);
    const qreal total = length(path);
    // Also catches equal or reversed bounds after clamping, such as 1.2 to 1.5, which both become
    // 1.
    if (total <= 0 || to <= from)
        return result;
    const qreal start = from * total;
    const qreal end = to * total;

    qreal walked = 0;
    for (const QPolygonF &polygon : path.toSubpathPolygons()) {
        // Reset for each subpath, so no line joins the end of one to the start of the next.
        bool drawing = false;
        for (qsizetype i = 1; i < polygon.size(); ++i) {
            const QLineF segment(polygon[i - 1], polygon[i]);
            const qreal span = segment.length();
            const qreal segmentStart = walked;
            const qreal segmentEnd = walked + span;
            walked = segmentEnd;
            // Skipping zero spans also protects the divisions below.
            if (span <= 0 || segmentEnd <= start || segmentStart >= end) {
                drawing = false;
                continue;
            }
            const qreal a = qMax(start, segmentStart);
            const qreal b = qMin(end, segmentEnd);
            // For a segment covering 20 to 60 and a stretch of 30 to 50, the cuts fall at 0.25 and
            // 0.75 of the segment.
            const QPointF first = segment.pointAt((a - segmentStart) / span);
            const QPointF last = segment.pointAt((b - segmentStart) / span);
            if (!drawing) {
                result.moveTo(first);
                drawing = true;
            }
            result.lineTo(last);
        }
        if (walked >= end)
            break;
    }
    return result;
}

} // namespace PathTrim

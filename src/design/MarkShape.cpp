/*
 * Keeps the mark's polygon and gold stops as constants and scales the polygon into whatever
 * rectangle path() is given. Both tables are built on first use and handed out by reference, valid
 * until the process ends.
 */
#include "MarkShape.h"

const QList<QPointF> &MarkShape::points()
{
    static const QList<QPointF> stored = {
        {48.5, 97},    {-28.75, 200}, {48.5, 303},   {245.43, 303},    {565.43, 143},    {728.5, 143},
        {771.25, 200}, {728.5, 257},  {565.43, 257}, {459.26, 203.91}, {407.83, 229.63}, {554.57, 303},
        {751.5, 303},  {828.75, 200}, {751.5, 97},   {554.57, 97},     {234.57, 257},    {71.5, 257},
        {28.75, 200},  {71.5, 143},   {234.57, 143}, {340.74, 196.09}, {392.17, 170.37}, {245.43, 97},
    };
    return stored;
}

QPointF MarkShape::mapped(QPointF point, const QRectF &rect)
{
    const qreal sx = rect.width() / designWidth;
    const qreal sy = rect.height() / designHeight;
    // In a 460 × 140 rectangle at the origin both scales are 0.5, so the stored (48.5, 97) becomes
    // (108.5, 37) and lands at (54.25, 18.5).
    return {rect.x() + (point.x() + 60) * sx, rect.y() + (point.y() - 60) * sy};
}

QPainterPath MarkShape::path(const QRectF &rect) const
{
    QPainterPath result;
    const QList<QPointF> &stored = points();
    result.moveTo(mapped(stored.first(), rect));
    for (qsizetype i = 1; i < stored.size(); ++i)
        result.lineTo(mapped(stored[i], rect));
    result.closeSubpath();
    // The rule travels with the path, so a fill leaves areas enclosed twice empty.
    result.setFillRule(Qt::OddEvenFill);
    return result;
}

const QGradientStops &MarkShape::gold()
{
    static const QGradientStops stops = {
        {0.0, QColor(138, 90, 18)},  {0.16, QColor(221, 170, 62)}, {0.33, QColor(251, 235, 174)},
        {0.5, QColor(217, 162, 55)}, {0.67, QColor(176, 118, 27)}, {0.84, QColor(244, 220, 147)},
        {1.0, QColor(126, 79, 14)},
    };
    return stops;
}

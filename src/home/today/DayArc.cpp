/*
 * Turns a moment into a fraction of the day, and a fraction into points on a quadratic curve.
 * curve samples point at even steps, and sky closes that outline along the baseline.
 */
#include "DayArc.h"

#include "DayRhythm.h"

#include <algorithm>

namespace DayArc {

double fraction(const QDateTime &now, const QDateTime &evening)
{
    const QDateTime local = now.toLocalTime();
    const QDateTime morning = local.date().startOfDay().addSecs(morningSeconds);
    const double elapsed = morning.msecsTo(local) / 1000.0;
    const double span = morning.msecsTo(evening.toLocalTime()) / 1000.0;
    // The test keeps a zero or negative span from being a divisor. With a span of 12 hours, 6
    // elapsed hours give 0.5.
    const double raw = span >= 1 ? elapsed / span : elapsed;
    return std::clamp(raw, 0.0, 1.0);
}

double fraction(const QDateTime &now, const DayRhythm &rhythm)
{
    return fraction(now, rhythm.eveningTime(now));
}

QPointF point(QSizeF size, double t)
{
    const double w = size.width();
    const double h = size.height();
    const QPointF p0(30, h - 40);
    const QPointF p1(w / 2, -0.05 * h);
    const QPointF p2(w - 30, h - 40);
    const double u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

QList<QPointF> curve(QSizeF size, double to)
{
    QList<QPointF> points;
    // Room for the 61 points of the curve and the two that sky appends.
    points.reserve(segments + 3);
    for (int i = 0; i <= segments; ++i)
        points.append(point(size, i * to / segments));
    return points;
}

QList<QPointF> sky(QSizeF size, double to)
{
    // Written as a negation so that a NaN is turned away too.
    if (!(to > 0))
        return {};
    QList<QPointF> points = curve(size, to);
    const double baseline = size.height() - 40;
    points.append(QPointF(point(size, to).x(), baseline));
    points.append(points.first());
    return points;
}

} // namespace DayArc

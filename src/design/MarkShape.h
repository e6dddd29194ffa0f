#pragma once

#include "OutlineShape.h"

#include <QGradientStops>
#include <QList>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// The outline of the maker's mark: one polygon of 24 points tracing a ribbon of two loops side by
// side, one strand passing under the other at the crossing. Its design box is 920 × 280 units,
// stretched to the rectangle without keeping the aspect ratio.
class MarkShape : public OutlineShape
{
    Q_OBJECT
    QML_ELEMENT

public:
    using OutlineShape::OutlineShape;

    static constexpr qreal designWidth = 920;
    static constexpr qreal designHeight = 280;

    // The stored points, before their offset into the design box.
    static const QList<QPointF> &points();
    // A stored point in a rectangle: (x + 60, y − 60) of the design box, scaled to the rectangle.
    static QPointF mapped(QPointF point, const QRectF &rect);
    QPainterPath path(const QRectF &rect) const override;

    // The seven-stop gold of the mark.
    static const QGradientStops &gold();
    // The mark's width for a height, and the width of its travelling light.
    Q_INVOKABLE static qreal widthFor(qreal height) { return height * designWidth / designHeight; }
    Q_INVOKABLE static qreal lightWidthFor(qreal height) { return qMax(0.07 * height, 0.8); }
};

#pragma once

#include "ScreenInfo.h"

#include <QList>
#include <QPointF>
#include <QRectF>

// Converts between the window system's global coordinates (origin at the top left, y down) and the bottom-left
// global coordinates in which placement rules are stated (origin at the bottom left of the first screen, y up).
// Both directions use the same reference, so a rule worked out in one form lands at the same place in the other.
class FlippedCoordinates
{
public:
    // bottomEdge: the bottom edge of the first screen in top-left coordinates.
    explicit FlippedCoordinates(double bottomEdge)
        : m_bottom(bottomEdge)
    {}
    // The first screen of the list is the reference; without screens the fallback screen is.
    static FlippedCoordinates forScreens(const QList<ScreenInfo> &screens, const QRectF &fallback = {});

    QPointF toBottomLeft(QPointF topLeft) const { return {topLeft.x(), m_bottom - topLeft.y()}; }
    QPointF toTopLeft(QPointF bottomLeft) const { return {bottomLeft.x(), m_bottom - bottomLeft.y()}; }
    // A rectangle's origin is its top-left corner in one form and its bottom-left corner in the other.
    QRectF toBottomLeft(const QRectF &topLeft) const
    {
        return {topLeft.x(), m_bottom - topLeft.y() - topLeft.height(), topLeft.width(), topLeft.height()};
    }
    QRectF toTopLeft(const QRectF &bottomLeft) const
    {
        return {bottomLeft.x(), m_bottom - bottomLeft.y() - bottomLeft.height(), bottomLeft.width(),
                bottomLeft.height()};
    }

private:
    double m_bottom;
};

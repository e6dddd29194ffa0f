/*
 * Converts the strokes from variants to point lists once, when they are set, so that repaints work
 * on plain points. paint hands the stored points and colour to the static paintStrokes, which uses
 * no item state and so works with a painter of the caller's choice. Each stroke gets its glow
 * layers first and its solid line last.
 */
#include "StrokePainter.h"

#include "CanvasView.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace {

// The list must hold at least one point, since first() is invalid on an empty one; paintStrokes
// skips shorter strokes before calling.
QPainterPath pathThrough(const QList<QPointF> &points)
{
    QPainterPath path(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

} // namespace

StrokePainter::StrokePainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void StrokePainter::setStrokes(const QVariantList &strokes)
{
    m_strokes = strokes;
    m_points.clear();
    m_points.reserve(strokes.size());
    for (const QVariant &stroke : strokes) {
        QList<QPointF> points;
        const QVariantList list = stroke.toList();
        points.reserve(list.size());
        for (const QVariant &point : list)
            points.append(point.toPointF());
        m_points.append(points);
    }
    update();
    Q_EMIT strokesChanged();
}

void StrokePainter::setGold(const QColor &gold)
{
    if (gold == m_gold)
        return;
    m_gold = gold;
    update();
    Q_EMIT goldChanged();
}

void StrokePainter::paint(QPainter *painter)
{
    paintStrokes(*painter, m_points, m_gold);
}

void StrokePainter::paintStrokes(QPainter &painter, const QList<QList<QPointF>> &strokes, const QColor &gold)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A blurred shadow is about half as strong at the stroke's edge as its own opacity, so the layers add up to
    // that there: 1 - (1 - a)^layers = opacity / 2.
    const double layerAlpha = 1 - std::pow(1 - CanvasView::glowOpacity / 2, 1.0 / glowLayers);
    QColor glow = gold;
    // A translucent stroke colour dims its glow in proportion.
    glow.setAlphaF(float(layerAlpha * gold.alphaF()));
    for (const QList<QPointF> &stroke : strokes) {
        if (stroke.size() < 2)
            continue;
        const QPainterPath path = pathThrough(stroke);
        for (int layer = glowLayers; layer >= 1; --layer) {
            // Layer 5 reaches the full glowRadius beyond the line on each side and layer 1 about a
            // fifth of it, so the glow builds up towards the line.
            const double width = CanvasView::lineWidth + 2 * CanvasView::glowRadius * layer / glowLayers;
            painter.setPen(QPen(glow, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(path);
        }
        painter.setPen(QPen(gold, CanvasView::lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.restore();
}

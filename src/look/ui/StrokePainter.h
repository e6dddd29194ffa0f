#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqml.h>

class QPainter;

// The strokes drawn on the canvas: each one a path through its points in order, with round caps and joins, in
// the stroke colour over a soft glow of the same colour. Strokes of a single point are not drawn.
class StrokePainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList strokes READ strokes WRITE setStrokes NOTIFY strokesChanged)
    Q_PROPERTY(QColor gold READ gold WRITE setGold NOTIFY goldChanged)

public:
    // The software renderer has no blur: the glow is this many ever narrower translucent strokes below the
    // stroke, together about as strong beside the stroke as a blurred shadow and clear at the glow's radius.
    static constexpr int glowLayers = 5;

    explicit StrokePainter(QQuickItem *parent = nullptr);

    QVariantList strokes() const { return m_strokes; }
    void setStrokes(const QVariantList &strokes);
    QColor gold() const { return m_gold; }
    void setGold(const QColor &gold);

    void paint(QPainter *painter) override;
    // Paints the strokes (lists of points) with their glow.
    static void paintStrokes(QPainter &painter, const QList<QList<QPointF>> &strokes, const QColor &gold);

Q_SIGNALS:
    void strokesChanged();
    void goldChanged();

private:
    QVariantList m_strokes;
    QList<QList<QPointF>> m_points;
    QColor m_gold;
};

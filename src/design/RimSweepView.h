#pragma once

#include "LoopLayerView.h"

#include <QPainterPath>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A capsule-shaped rim whose colours turn around it without end: a conic gradient that rotates
// under the rim's stroke, one full turn per `duration` seconds at normal speed. Still, it shows
// the colours at their start angle.
class RimSweepView : public LoopLayerView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(qreal angle READ angle NOTIFY progressChanged)

public:
    explicit RimSweepView(QQuickItem *parent = nullptr);

    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    double duration() const { return m_duration; }
    void setDuration(double seconds);
    QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList &colors);
    // The gradient's turn in degrees: 0 at rest, down to −360 over one cycle.
    qreal angle() const { return -360 * progress(); }

    // The rim: the bounds inset by half the line width as a capsule; empty when nothing is left.
    static QPainterPath rimPath(const QRectF &bounds, qreal lineWidth);
    // The side of the square the gradient fills: the diagonal, at most 960, plus 4 points.
    static qreal gradientSide(const QSizeF &bounds);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void lineWidthChanged();
    void durationChanged();
    void colorsChanged();

protected:
    double cycleSeconds() const override { return m_duration; }
    // The colours travel once around the rim in one cycle.
    double pointsPerSecond() const override;

private:
    qreal m_lineWidth = 1.2;
    double m_duration = 4;
    QVariantList m_colors;
};

/*
 * Strokes a capsule outline with a conic gradient whose start angle follows the loop's progress.
 * paint() and pointsPerSecond() both take their outline from rimPath(), so the reported speed
 * belongs to the path that is drawn. A new line width or colour list only repaints, while a new
 * duration restarts the loop.
 */
#include "RimSweepView.h"

#include "GradientShape.h"

#include <QConicalGradient>
#include <QPainter>

#include <cmath>

RimSweepView::RimSweepView(QQuickItem *parent)
    : LoopLayerView(parent)
{}

void RimSweepView::setLineWidth(qreal width)
{
    if (m_lineWidth == width)
        return;
    m_lineWidth = width;
    Q_EMIT lineWidthChanged();
    update();
}

void RimSweepView::setDuration(double seconds)
{
    if (m_duration == seconds)
        return;
    m_duration = seconds;
    Q_EMIT durationChanged();
    restartLoop();
}

void RimSweepView::setColors(const QVariantList &colors)
{
    if (m_colors == colors)
        return;
    m_colors = colors;
    Q_EMIT colorsChanged();
    update(); // the rotation goes on
}

double RimSweepView::pointsPerSecond() const
{
    // Written as a negation so that NaN is caught along with zero and negative durations.
    if (!(m_duration > 0))
        return 0;
    return rimPath(QRectF(0, 0, width(), height()), m_lineWidth).length() / m_duration;
}

QPainterPath RimSweepView::rimPath(const QRectF &bounds, qreal lineWidth)
{
    const qreal half = lineWidth / 2;
    return GradientShape::outline(bounds.adjusted(half, half, -half, -half), -1);
}

qreal RimSweepView::gradientSide(const QSizeF &bounds)
{
    // A 300 by 400 item gives 500 + 4 = 504; from a diagonal of 960 up the result stays 964.
    return qMin(std::hypot(bounds.width(), bounds.height()), 960.0) + 4;
}

void RimSweepView::paint(QPainter *painter)
{
    const QRectF bounds(0, 0, width(), height());
    const QPainterPath rim = rimPath(bounds, m_lineWidth);
    if (rim.isEmpty() || m_colors.isEmpty())
        return;
    // Qt's conic gradient runs counter-clockwise from its angle; the colours are laid in reverse so
    // that they read clockwise in the given order, and the turn runs the other way.
    QConicalGradient gradient(bounds.center(), -angle());
    // Three colours put the third at 0, the second at 0.5 and the first at 1. A single colour goes
    // to 0, which avoids dividing 0 by 0.
    const qsizetype n = m_colors.size();
    for (qsizetype i = 0; i < n; ++i)
        gradient.setColorAt(n == 1 ? 0 : qreal(i) / qreal(n - 1), m_colors[n - 1 - i].value<QColor>());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->strokePath(rim, QPen(QBrush(gradient), m_lineWidth));
}

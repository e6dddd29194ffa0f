/*
 * Draws a stretch of a shape's outline whose position follows the loop's progress. Each repaint
 * asks the shape for its path at the current size and lets PathTrim cut out the dash. Setters
 * repaint when the picture changes and restart the loop when its timing does.
 */
#include "OutlineLightView.h"

#include "OutlineShape.h"
#include "PathTrim.h"

#include <QPainter>

OutlineLightView::OutlineLightView(QQuickItem *parent)
    : LoopLayerView(parent)
{}

void OutlineLightView::setShape(OutlineShape *shape)
{
    if (m_shape == shape)
        return;
    // Without this the previous shape would go on triggering repaints; a null shape simply leaves
    // no connection.
    disconnect(m_shapeConnection);
    m_shape = shape;
    if (shape)
        m_shapeConnection = connect(shape, &OutlineShape::changed, this, [this] { update(); });
    Q_EMIT shapeChanged();
    update();
}

void OutlineLightView::setLineWidth(qreal width)
{
    if (m_lineWidth == width)
        return;
    m_lineWidth = width;
    Q_EMIT lineWidthChanged();
    update();
}

void OutlineLightView::setLap(qreal lap)
{
    if (m_lap == lap)
        return;
    m_lap = lap;
    Q_EMIT lapChanged();
    update();
    restartLoop();
}

void OutlineLightView::setDash(qreal dash)
{
    if (m_dash == dash)
        return;
    m_dash = dash;
    Q_EMIT dashChanged();
    update();
    restartLoop();
}

void OutlineLightView::setDuration(double seconds)
{
    if (m_duration == seconds)
        return;
    m_duration = seconds;
    Q_EMIT durationChanged();
    restartLoop();
}

double OutlineLightView::pointsPerSecond() const
{
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // durations.
    if (!m_shape || !(m_duration > 0))
        return 0;
    // An outline 1000 long with lap 0.94 and 6 seconds gives about 156.7 per second.
    return m_shape->path(QRectF(0, 0, width(), height())).length() * m_lap / m_duration;
}

QPainterPath OutlineLightView::dashPath() const
{
    if (!m_shape)
        return {};
    // With the defaults the dash ends at 0.06 + 0.94 = 1 when progress is 1; trimmed() clamps
    // larger values, so the dash would shorten there.
    return PathTrim::trimmed(m_shape->path(QRectF(0, 0, width(), height())), strokeStart(), strokeEnd());
}

void OutlineLightView::paint(QPainter *painter)
{
    const QPainterPath dash = dashPath();
    if (dash.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // A faint wider stroke under the dash stands for its soft white shadow.
    const Qt::PenJoinStyle join = drawsMotionStill() ? Qt::MiterJoin : Qt::RoundJoin;
    // The extra 1.2 shows as 0.6 on each side of the bright stroke, which is drawn second to lie
    // on top.
    painter->strokePath(dash,
                        QPen(QColor::fromRgbF(1, 1, 1, 0.25f), m_lineWidth + 1.2, Qt::SolidLine, Qt::RoundCap, join));
    painter->strokePath(dash, QPen(QColor::fromRgbF(1, 1, 1, 0.85f), m_lineWidth, Qt::SolidLine, Qt::RoundCap, join));
}

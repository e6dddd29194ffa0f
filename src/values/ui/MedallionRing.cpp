/*
 * Draws the ring in layers: the track, three glow strokes, then the gradient arc over them. The
 * setters share one path that stores a value, signals and asks for a repaint when it differs.
 */
#include "MedallionRing.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>

MedallionRing::MedallionRing(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

template <typename T> void MedallionRing::set(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
    update();
}

void MedallionRing::setFill(qreal fill)
{
    set(m_fill, std::clamp(fill, 0.0, 1.0));
}

void MedallionRing::setLineWidth(qreal width)
{
    set(m_lineWidth, width);
}

void MedallionRing::setTrack(const QColor &colour)
{
    set(m_track, colour);
}

void MedallionRing::setBrass(const QColor &colour)
{
    set(m_brass, colour);
}

void MedallionRing::setGold(const QColor &colour)
{
    set(m_gold, colour);
}

void MedallionRing::setGlow(const QColor &colour)
{
    set(m_glow, colour);
}

void MedallionRing::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal inset = m_lineWidth / 2;
    // A stroke is centred on its path, so half the line width is taken off each side to keep the
    // track inside the item.
    const QRectF circle = boundingRect().adjusted(inset, inset, -inset, -inset);
    painter->setPen(QPen(m_track, m_lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter->drawEllipse(circle);
    if (m_fill <= 0)
        return;
    // Qt's angles run counter-clockwise from three o'clock in sixteenths of a degree.
    const int start = 90 * 16;
    // Negative runs clockwise: a fill of 0.25 gives -1440, a quarter turn ending at three o'clock.
    const int span = -qRound(m_fill * 360 * 16);
    QColor glow = m_glow;
    for (int i = 3; i >= 1; --i) { // the glow: wider, fainter strokes under the arc
        // The widest stroke comes first at a sixth of the glow's alpha, then a quarter, then half,
        // so the glow thickens towards the arc.
        glow.setAlphaF(m_glow.alphaF() / (i * 2.0));
        painter->setPen(QPen(glow, m_lineWidth + i * 3, Qt::SolidLine, Qt::RoundCap));
        painter->drawArc(circle, start, span);
    }
    // The sweep starts at twelve o'clock and reaches gold at six. Brass at both ends avoids a
    // colour seam at the top.
    QConicalGradient sweep(circle.center(), 90);
    sweep.setColorAt(0, m_brass);
    sweep.setColorAt(0.5, m_gold);
    sweep.setColorAt(1, m_brass);
    painter->setPen(QPen(QBrush(sweep), m_lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter->drawArc(circle, start, span);
}

#include "ThinkingArc.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPen>

#include <cmath>

ThinkingArc::ThinkingArc(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitWidth(frame);
    setImplicitHeight(frame);
}

void ThinkingArc::setGold(const QColor &gold)
{
    if (gold == m_gold)
        return;
    m_gold = gold;
    update();
    Q_EMIT goldChanged();
}

void ThinkingArc::setGoldSoft(const QColor &goldSoft)
{
    if (goldSoft == m_goldSoft)
        return;
    m_goldSoft = goldSoft;
    update();
    Q_EMIT goldSoftChanged();
}

void ThinkingArc::paint(QPainter *painter)
{
    const QRectF bounds(0, 0, width(), height());
    // The stroke stays inside the frame, so the round caps are not cut off.
    const double radius = std::min(bounds.width(), bounds.height()) / 2 - lineWidth / 2;
    if (radius <= 0)
        return;
    // The sweep starts at the rightmost point and grows clockwise on screen; the painter's conical gradient runs
    // counter-clockwise, so its stops are laid from the head back to the start.
    QConicalGradient sweep(bounds.center(), 0);
    QColor clear = m_gold;
    clear.setAlphaF(0);
    sweep.setColorAt(0, m_goldSoft);
    sweep.setColorAt(1, clear);

    QPen pen(QBrush(sweep), lineWidth, Qt::SolidLine, Qt::RoundCap);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const QRectF circle(bounds.center() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    // Angles in sixteenths of a degree; negative spans go clockwise on screen.
    painter->drawArc(circle, 0, -int(std::lround(length * 360 * 16)));
}

/*
 * Paints a radial glow in one colour, its opacity at the centre set by a level. The setters store
 * a changed value and ask for a repaint; paint works only from the stored colour and level.
 */
#include "HaloGlow.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

HaloGlow::HaloGlow(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitWidth(2 * outerRadius);
    setImplicitHeight(2 * outerRadius);
}

double HaloGlow::centreOpacity(double level)
{
    // Level 0 gives 0.35, level 0.4 gives 0.45 and level 1 gives 0.6; paint clamps what a level
    // outside that range would give.
    return 0.35 + 0.25 * level;
}

void HaloGlow::setGold(const QColor &gold)
{
    if (gold == m_gold)
        return;
    m_gold = gold;
    update();
    Q_EMIT goldChanged();
}

void HaloGlow::setLevel(double level)
{
    if (level == m_level)
        return;
    m_level = level;
    update();
    Q_EMIT levelChanged();
}

void HaloGlow::paint(QPainter *painter)
{
    const QPointF centre(width() / 2, height() / 2);
    // From the inner circle (full strength) out to the outer circle (clear); inside the inner circle the first
    // colour holds.
    QRadialGradient glow(centre, outerRadius, centre, innerRadius);
    QColor strong = m_gold;
    strong.setAlphaF(float(std::clamp(centreOpacity(m_level), 0.0, 1.0)));
    // Both stops share the gold and differ in alpha alone.
    QColor clear = m_gold;
    clear.setAlphaF(0);
    glow.setColorAt(0, strong);
    glow.setColorAt(1, clear);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(glow);
    painter->drawEllipse(centre, outerRadius, outerRadius);
}

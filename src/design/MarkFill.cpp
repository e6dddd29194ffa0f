/*
 * Paints the MarkShape outline with a gradient laid out in fractions of the item's size, so
 * outline and gold stretch together. A 920 × 280 item runs its gradient from (82.8, 19.6) to
 * (837.2, 260.4).
 */
#include "MarkFill.h"

#include "MarkShape.h"

#include <QLinearGradient>
#include <QPainter>

MarkFill::MarkFill(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void MarkFill::paint(QPainter *painter)
{
    const QRectF box(0, 0, width(), height());
    QLinearGradient gradient(QPointF(0.09 * box.width(), 0.07 * box.height()),
                             QPointF(0.91 * box.width(), 0.93 * box.height()));
    gradient.setStops(MarkShape::gold());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(MarkShape().path(box), gradient);
}

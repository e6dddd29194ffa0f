#include "SoftShadow.h"

#include "GradientShape.h"
#include "KeptDrawings.h"

#include <QPainter>
#include <QPainterPath>

SoftShadow::SoftShadow(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::parentChanged, this, &SoftShadow::follow);
    // A parent given here was set before the connection.
    if (parent)
        follow(parent);
}

SoftShadow::~SoftShadow()
{
    // The item's own destructor still leaves its parent and the parent may still resize: neither may reach
    // this part of the object once it is gone.
    disconnect(this, &QQuickItem::parentChanged, this, &SoftShadow::follow);
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
}

void SoftShadow::follow(QQuickItem *parent)
{
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = parent;
    if (parent) {
        connect(parent, &QQuickItem::widthChanged, this, &SoftShadow::place);
        connect(parent, &QQuickItem::heightChanged, this, &SoftShadow::place);
    }
    place();
}

void SoftShadow::place()
{
    if (!parentItem())
        return;
    // Covers the parent plus the spread on every side.
    setX(-m_radius);
    setY(-m_radius + m_offsetY);
    setWidth(parentItem()->width() + 2 * m_radius);
    setHeight(parentItem()->height() + 2 * m_radius);
    update();
}

void SoftShadow::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT shadowChanged();
    update();
}

void SoftShadow::setRadius(qreal radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    Q_EMIT shadowChanged();
    place();
}

void SoftShadow::setOffsetY(qreal offset)
{
    if (m_offsetY == offset)
        return;
    m_offsetY = offset;
    Q_EMIT shadowChanged();
    place();
}

void SoftShadow::setShapeRadius(qreal radius)
{
    if (m_shapeRadius == radius)
        return;
    m_shapeRadius = radius;
    Q_EMIT shadowChanged();
    update();
}

void SoftShadow::paint(QPainter *painter)
{
    if (m_color.alpha() == 0)
        return;
    // The same shadows come back on every visit of a page and under rows alike; each is drawn in many layers.
    static KeptDrawings kept(2 * 1024 * 1024);
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(width())
                            .arg(height())
                            .arg(m_color.rgba64(), 0, 16)
                            .arg(m_radius)
                            .arg(m_shapeRadius);
    kept.paint(painter, key, QSizeF(width(), height()), [this](QPainter *on) { draw(on); });
}

void SoftShadow::draw(QPainter *painter) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QRectF shape(m_radius, m_radius, width() - 2 * m_radius, height() - 2 * m_radius);
    // Layers from the widest, faintest to the shape itself, adding up to the colour's strength
    // at the shape's edge.
    const int steps = qMax(1, qRound(m_radius / 1.5));
    QColor layer = m_color;
    layer.setAlphaF(m_color.alphaF() / steps);
    for (int i = steps; i >= 1; --i) {
        const qreal spread = m_radius * i / steps * 0.9;
        const QRectF rect = shape.adjusted(-spread, -spread, spread, spread);
        const qreal radius = m_shapeRadius < 0 ? -1 : m_shapeRadius + spread;
        painter->fillPath(GradientShape::outline(rect, radius), layer);
    }
}

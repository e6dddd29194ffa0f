#include "SoftShadow.h"

#include "GradientShape.h"
#include "KeptDrawings.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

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

namespace {

// The layers from the widest, faintest to the shape itself, adding up to the colour's strength at the shape's edge.
void paintLayers(QPainter &painter, QSizeF size, const QColor &color, qreal spread, qreal shapeRadius)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF shape(spread, spread, size.width() - 2 * spread, size.height() - 2 * spread);
    const int steps = qMax(1, qRound(spread / 1.5));
    QColor layer = color;
    layer.setAlphaF(color.alphaF() / steps);
    for (int i = steps; i >= 1; --i) {
        const qreal grow = spread * i / steps * 0.9;
        const QRectF rect = shape.adjusted(-grow, -grow, grow, grow);
        const qreal radius = shapeRadius < 0 ? -1 : shapeRadius + grow;
        painter.fillPath(GradientShape::outline(rect, radius), layer);
    }
}

// The shadow of a tile's size grown by extra pixels across and down: the tile's first corner pixels as they are, its
// middle pixel repeated extra more times, then the rest, along each row and each column.
QImage stretched(const QImage &tile, int corner, int extraX, int extraY)
{
    QImage image(tile.width() + extraX, tile.height() + extraY, tile.format());
    for (int y = 0; y < image.height(); ++y) {
        const int from = y <= corner ? y : (y <= corner + extraY ? corner : y - extraY);
        const auto *source = reinterpret_cast<const quint32 *>(tile.constScanLine(from));
        auto *target = reinterpret_cast<quint32 *>(image.scanLine(y));
        std::copy_n(source, corner, target);
        std::fill_n(target + corner, extraX + 1, source[corner]);
        std::copy_n(source + corner + 1, tile.width() - corner - 1, target + corner + 1 + extraX);
    }
    return image;
}

} // namespace

void SoftShadow::paint(QPainter *painter)
{
    if (m_color.alpha() == 0)
        return;
    // The same shadows come back on every visit of a page and under rows alike; each is drawn in many layers.
    static KeptDrawings kept(1024 * 1024, 128 * 1024);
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
    // Along a straight edge every layer is the same at each point, and inside the shape they are even: a large
    // shadow is drawn into a tile of its corners with one pixel between them, laid out with that pixel stretched
    // over the rest. The same pixels as filling every layer at full size, at a fraction of the cost, which a card
    // picked up from the widget board pays in the frame it lifts. A capsule, a small shadow or a painter that does
    // not keep to whole pixels fills the layers as they are.
    const int corner = qCeil(m_radius + m_shapeRadius) + 1;
    const int extraX = qFloor(width()) - (2 * corner + 2);
    const int extraY = qFloor(height()) - (2 * corner + 2);
    const QTransform &transform = painter->transform();
    const bool whole = transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx()) &&
                       transform.dy() == std::floor(transform.dy());
    if (m_shapeRadius < 0 || extraX <= 0 || extraY <= 0 || !whole) {
        paintLayers(*painter, size(), m_color, m_radius, m_shapeRadius);
        return;
    }
    const QSizeF tileSize(width() - extraX, height() - extraY);
    QImage tile(qCeil(tileSize.width()), qCeil(tileSize.height()), QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    {
        QPainter tilePainter(&tile);
        paintLayers(tilePainter, tileSize, m_color, m_radius, m_shapeRadius);
    }
    painter->drawImage(QPointF(0, 0), stretched(tile, corner, extraX, extraY));
}

#include "Symbol.h"

#include "SymbolCatalog.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

// The icon's text with its stroke and fill colour left open ("currentColor").
QByteArray iconText(const QString &resource)
{
    static QHash<QString, QByteArray> cache;
    const auto found = cache.constFind(resource);
    if (found != cache.constEnd())
        return *found;
    QFile file(resource);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    cache.insert(resource, text);
    return text;
}

void draw(QPainter *painter, const QString &name, const QColor &color, const QRectF &bounds)
{
    QByteArray text = iconText(SymbolCatalog::resourceFor(name));
    if (text.isEmpty())
        return;
    // Tint like a template image: every stroke in the one colour, its alpha as the opacity.
    text.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(text);
    if (!renderer.isValid())
        return;
    painter->save();
    painter->setOpacity(painter->opacity() * color.alphaF());
    renderer.render(painter, bounds);
    painter->restore();
}

// The symbols already drawn, by everything that decides their pixels. A page shows the same symbols on every visit
// and in many rows; reading the icon's drawing again each time was the costly part of showing one. Bounded by bytes.
QImage drawnSymbol(const QString &name, const QColor &color, const QSizeF &size, const QRectF &square, qreal scale)
{
    static QMutex lock;
    static QCache<QString, QImage> drawn(8 * 1024 * 1024);
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                            .arg(name)
                            .arg(color.rgba(), 0, 16)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(square.x())
                            .arg(square.y())
                            .arg(square.width())
                            .arg(scale);
    {
        const QMutexLocker locked(&lock);
        if (const QImage *found = drawn.object(key))
            return *found;
    }
    QImage image((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(&painter, name, color, square);
    }
    const QMutexLocker locked(&lock);
    drawn.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
    return image;
}

} // namespace

Symbol::Symbol(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setImplicitWidth(m_size);
    setImplicitHeight(m_size);
    setAntialiasing(true);
}

void Symbol::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
    update();
}

void Symbol::setSize(qreal size)
{
    if (qFuzzyCompare(m_size, size))
        return;
    m_size = size;
    setImplicitWidth(size);
    setImplicitHeight(size);
    Q_EMIT sizeChanged();
    update();
}

void Symbol::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

bool Symbol::known() const
{
    return SymbolCatalog::contains(m_name);
}

void Symbol::paint(QPainter *painter)
{
    const qreal side = qMin(width(), height());
    const QRectF square((width() - side) / 2, (height() - side) / 2, side, side);
    const QTransform device = painter->deviceTransform();
    // A drawing kept from before, when the painter only scales evenly and moves by whole pixels (as the item's own
    // picture does); otherwise drawn afresh.
    if (device.type() <= QTransform::TxScale && device.m11() == device.m22() && device.m11() > 0 &&
        device.dx() == std::round(device.dx()) && device.dy() == std::round(device.dy()) && painter->opacity() == 1 &&
        painter->compositionMode() == QPainter::CompositionMode_SourceOver) {
        const QImage image = drawnSymbol(m_name, m_color, QSizeF(width(), height()), square, device.m11());
        painter->save();
        // Whatever the painter adds beyond its own transform stays: the image lands on whole device pixels.
        const QTransform added = painter->worldTransform().inverted() * device;
        painter->setWorldTransform(QTransform::fromTranslate(device.dx(), device.dy()) * added.inverted());
        painter->drawImage(QPoint(0, 0), image);
        painter->restore();
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    draw(painter, m_name, m_color, square);
}

QImage Symbol::render(const QString &name, const QColor &color, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(&painter, name, color, QRectF(0, 0, pixels, pixels));
    return image;
}

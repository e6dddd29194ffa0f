/*
 * Draws a named SVG icon in one colour, either as a Quick item or into an image. Both paint() and
 * render() go through draw(), which finds the resource in SymbolCatalog, puts the colour into the
 * SVG text and renders it. The text is cached by resource before tinting, so one entry serves all
 * colours. paint() also hands its drawing to KeptDrawings under a key made of its inputs.
 */
#include "Symbol.h"

#include "KeptDrawings.h"
#include "SymbolCatalog.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

// The icon's text with its stroke and fill colour left open ("currentColor").
QByteArray iconText(const QString &resource)
{
    // A file that cannot be opened is cached as empty text too, so it is not tried again and
    // draw() paints nothing for it.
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
    // The text is tinted anew for each drawing, so the renderer is built here from the changed
    // copy.
    QSvgRenderer renderer(text);
    if (!renderer.isValid())
        return;
    painter->save();
    // HexRgb leaves out the alpha, so it is applied here, multiplied with the opacity already set:
    // 0.5 on a painter at 0.5 gives 0.25. The save and restore keep this from later drawing.
    painter->setOpacity(painter->opacity() * color.alphaF());
    renderer.render(painter, bounds);
    painter->restore();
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
    // The comparison is relative, so a difference of mere rounding neither signals nor repaints.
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
    // The symbols already drawn: reading the icon's drawing again each time was the costly part of showing one.
    static KeptDrawings kept(2 * 1024 * 1024, 64 * 1024);
    // The icon keeps its proportions in the largest centred square: an item 40 by 24 draws it 24
    // wide, starting at x = 8.
    const qreal side = qMin(width(), height());
    const QRectF square((width() - side) / 2, (height() - side) / 2, side, side);
    // The key has to name whatever the drawing below depends on; a new input to it belongs here
    // too.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                            .arg(m_name)
                            .arg(m_color.rgba(), 0, 16)
                            .arg(width())
                            .arg(height())
                            .arg(square.x())
                            .arg(square.y())
                            .arg(square.width());
    kept.paint(painter, key, QSizeF(width(), height()), [&](QPainter *on) {
        on->setRenderHint(QPainter::Antialiasing);
        draw(on, m_name, m_color, square);
    });
}

QImage Symbol::render(const QString &name, const QColor &color, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before the icon is drawn over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(&painter, name, color, QRectF(0, 0, pixels, pixels));
    return image;
}

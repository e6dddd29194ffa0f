/*
 * Draws a rounded rectangle or capsule with a gradient fill and a border inside its edge. A setter
 * that changes a value emits shapeChanged and asks for a repaint; paint() then passes key() and
 * draw() to a store shared by all shapes, which may replay a picture kept under that key instead
 * of calling draw(). Whatever draw() reads must therefore also be part of key(), or a shape could
 * show the picture of another.
 */
#include "GradientShape.h"

#include "KeptDrawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

GradientShape::GradientShape(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The size does not pass through the setters below, so a resize asks for its own repaint.
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void GradientShape::changed()
{
    Q_EMIT shapeChanged();
    update();
}

// Returning early on an equal value spares a binding that writes the same value again both the
// signal and the repaint.
#define VQ_SETTER(Name, member, Type)                                                                                  \
    void GradientShape::set##Name(Type value)                                                                          \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        changed();                                                                                                     \
    }
VQ_SETTER(Radius, m_radius, qreal)
VQ_SETTER(Inset, m_inset, qreal)
VQ_SETTER(FillColors, m_fillColors, const QVariantList &)
VQ_SETTER(FillStops, m_fillStops, const QList<qreal> &)
VQ_SETTER(FillStart, m_fillStart, QPointF)
VQ_SETTER(FillEnd, m_fillEnd, QPointF)
VQ_SETTER(Radial, m_radial, bool)
VQ_SETTER(StrokeColors, m_strokeColors, const QVariantList &)
VQ_SETTER(StrokeStart, m_strokeStart, QPointF)
VQ_SETTER(StrokeEnd, m_strokeEnd, QPointF)
VQ_SETTER(StrokeWidth, m_strokeWidth, qreal)
#undef VQ_SETTER

QPainterPath GradientShape::outline(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    if (rect.width() <= 0 || rect.height() <= 0)
        return path;
    // A negative radius means half the shorter side, and that is also the upper limit. In a
    // rectangle of 100 by 40, -1 gives 20, 12 stays 12 and 30 becomes 20.
    const qreal r =
        radius < 0 ? qMin(rect.width(), rect.height()) / 2 : qMin(radius, qMin(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, r, r);
    return path;
}

namespace {
// Maps a unit point into the box: (0.5, 1) in a box of 100 by 40 placed at (10, 10) gives (60,
// 50).
QPointF at(const QRectF &box, QPointF unit)
{
    return {box.x() + unit.x() * box.width(), box.y() + unit.y() * box.height()};
}

void addStops(QGradient &gradient, const QVariantList &colors, const QList<qreal> &stops)
{
    const qsizetype n = colors.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Stops count only when there is one for each colour; otherwise the colours are spread
        // evenly, three of them at 0, 0.5 and 1. A single colour sits at 0, which also avoids
        // dividing by n - 1 = 0.
        const qreal position = stops.size() == n ? stops[i] : (n == 1 ? 0 : qreal(i) / qreal(n - 1));
        // QGradient ignores a position outside 0 to 1, so a stray stop is moved to the nearer end
        // rather than lost.
        gradient.setColorAt(qBound(0.0, position, 1.0), colors[i].value<QColor>());
    }
}
} // namespace

void GradientShape::paint(QPainter *painter)
{
    // The same capsules and tiles come back on every visit of a page and in rows alike; a card's large face is
    // drawn anew.
    static KeptDrawings kept(2 * 1024 * 1024, 256 * 1024);
    // At 4 bytes a pixel the 256 KiB limit admits a picture of up to 256 by 256 device pixels.
    kept.paint(painter, key(), QSizeF(width(), height()), [this](QPainter *on) { draw(on); });
}

QString GradientShape::key() const
{
    const auto point = [](QPointF at) { return QStringLiteral("%1,%2").arg(at.x()).arg(at.y()); };
    const auto colors = [](const QVariantList &list) {
        QStringList names;
        // The 64-bit value includes alpha, so colours that differ only in opacity get different
        // keys.
        for (const QVariant &color : list)
            names.append(QString::number(color.value<QColor>().rgba64(), 16));
        return names.join(u',');
    };
    QStringList stops;
    for (const qreal stop : m_fillStops)
        stops.append(QString::number(stop));
    QStringList parts{QString::number(width()), QString::number(height()), QString::number(m_radius),
                      QString::number(m_inset)};
    parts << colors(m_fillColors) << stops.join(u',') << point(m_fillStart) << point(m_fillEnd)
          << QString::number(int(m_radial));
    parts << colors(m_strokeColors) << point(m_strokeStart) << point(m_strokeEnd) << QString::number(m_strokeWidth);
    return parts.join(u'|');
}

void GradientShape::draw(QPainter *painter) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(0, 0, width(), height()).adjusted(m_inset, m_inset, -m_inset, -m_inset);
    // Shrinking a capsule keeps it a capsule; a fixed radius shrinks with the inset.
    const qreal radius = m_radius < 0 ? -1 : qMax(0.0, m_radius - m_inset);
    if (!m_fillColors.isEmpty()) {
        const QPainterPath path = outline(box, radius);
        if (m_radial) {
            // The circle reaches only the nearer edges; in a box that is not square the last
            // colour fills the rest. The fill's start and end points play no part here.
            QRadialGradient gradient(box.center(), qMin(box.width(), box.height()) / 2);
            addStops(gradient, m_fillColors, m_fillStops);
            painter->fillPath(path, gradient);
        } else {
            QLinearGradient gradient(at(box, m_fillStart), at(box, m_fillEnd));
            addStops(gradient, m_fillColors, m_fillStops);
            painter->fillPath(path, gradient);
        }
    }
    if (!m_strokeColors.isEmpty() && m_strokeWidth > 0) {
        // A stroke border: drawn inside the edge, on the shape inset by half the line width.
        const qreal half = m_strokeWidth / 2;
        // With a width of 2, a box of 100 by 40 gives a path of 98 by 38, and a radius of 12
        // becomes 11. The line extends 1 to either side of that path, so its outer edge meets the
        // box.
        const QRectF inner = box.adjusted(half, half, -half, -half);
        const QPainterPath path = outline(inner, radius < 0 ? -1 : qMax(0.0, radius - half));
        // The gradient spans the full box, not the inset one, so its unit points mean the same as
        // those of a linear fill.
        QLinearGradient gradient(at(box, m_strokeStart), at(box, m_strokeEnd));
        addStops(gradient, m_strokeColors, {});
        QPen pen(QBrush(gradient), m_strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter->strokePath(path, pen);
    }
}

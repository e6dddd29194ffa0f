/*
 * Paints the backdrop in layers, back to front: gradient, two glows, then stars. The setters and
 * size changes only request a repaint through update(); paint() then works out the colours afresh
 * from the appearance and the scene.
 */
#include "BackdropPainter.h"

#include "SceneSetting.h"
#include "StarField.h"
#include "Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

BackdropPainter::BackdropPainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void BackdropPainter::setLight(bool light)
{
    if (m_light == light)
        return;
    m_light = light;
    Q_EMIT lightChanged();
    update();
}

void BackdropPainter::setSceneID(const QString &sceneID)
{
    if (m_sceneID == sceneID)
        return;
    m_sceneID = sceneID;
    Q_EMIT sceneIDChanged();
    update();
}

void BackdropPainter::setRadius(qreal radius)
{
    // qFuzzyCompare() matches 0 only with exactly 0, so going from square corners to even a tiny
    // radius counts as a change.
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

BackdropPainter::Colours BackdropPainter::colours(bool light, const QString &sceneID)
{
    const bool dark = !light;
    const BackdropScene scene = SceneSetting::sceneFor(sceneID);
    Colours result;
    result.top = light ? QColor::fromRgbF(0.985f, 0.97f, 0.94f) : scene.top;
    result.bottom = Theme::colour(Theme::Colour::Ink, dark);
    result.glowA = light ? Theme::colour(Theme::Colour::Gold, false) : scene.glowA;
    // Set after the choice of colour, so it replaces any opacity the scene's colour came with.
    result.glowA.setAlphaF(light ? 0.12f : 0.18f);
    result.glowB = light ? Theme::colour(Theme::Colour::Violet, false) : scene.glowB;
    result.glowB.setAlphaF(light ? 0.07f : 0.2f);
    return result;
}

namespace {
// The centre is given in fractions of the box, the radii in item units: {0.9, 0.05} in a 1000 by
// 800 box is (900, 40), while the reach stays the same at any size. The end radius must not be 0,
// as it divides the start radius.
void glow(QPainter *painter, const QRectF &box, QPointF unitCentre, qreal startRadius, qreal endRadius, QColor colour)
{
    const QPointF centre(box.x() + unitCentre.x() * box.width(), box.y() + unitCentre.y() * box.height());
    QRadialGradient gradient(centre, endRadius);
    QColor clear = colour;
    // The same colour at zero opacity, so the fade keeps its hue instead of darkening towards
    // transparent black.
    clear.setAlphaF(0);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(startRadius / endRadius, colour);
    gradient.setColorAt(1, clear);
    painter->fillRect(box, gradient);
}
} // namespace

void BackdropPainter::paint(QPainter *painter)
{
    const QRectF box(0, 0, width(), height());
    if (m_radius > 0) {
        QPainterPath rounded;
        rounded.addRoundedRect(box, m_radius, m_radius);
        painter->setRenderHint(QPainter::Antialiasing);
        // Set before the first fill, because the clip applies only to what is drawn after it.
        painter->setClipPath(rounded);
    }
    const Colours c = colours(m_light, m_sceneID);
    QLinearGradient vertical(box.topLeft(), box.bottomLeft());
    vertical.setColorAt(0, c.top);
    vertical.setColorAt(1, c.bottom);
    painter->fillRect(box, vertical);
    glow(painter, box, {0.9, 0.05}, 10, 560, c.glowA);
    glow(painter, box, {0.05, 0.95}, 10, 640, c.glowB);

    // Repeated here because the earlier call runs only for rounded corners.
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (const Star &star : StarField::stars(box.size())) {
        painter->setBrush(StarField::colour(star.strength, m_light));
        // star.at is the top left corner of the star's bounding square, not its centre.
        painter->drawEllipse(QRectF(star.at, QSizeF(star.diameter, star.diameter)));
    }
}

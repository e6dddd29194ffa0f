#include "OverlayWindows.h"

#include "CursorHalo.h"
#include "LookPanel.h"
#include "OverlayController.h"
#include "X11Overlay.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QRegion>

OverlayWindows::OverlayWindows(QQmlEngine &engine, OverlayController &overlay, CursorHalo &halo, QObject *parent)
    : QObject(parent)
    , m_overlay(overlay)
    , m_cursorHalo(halo)
    , m_composited(X11Overlay::compositorRunning())
    , m_halo(engine, halo, m_composited)
{
    const QVariantMap withOverlay{{QStringLiteral("controller"), QVariant::fromValue(&overlay)},
                                  {QStringLiteral("opaque"), !m_composited}};
    m_layer = LookPanel::make(engine, QStringLiteral("OverlayView"), QStringLiteral("Look"), withOverlay, m_composited,
                              LookPanel::Input::None);
    m_bubble = LookPanel::make(engine, QStringLiteral("AnswerBubble"), QStringLiteral("Answer"), withOverlay,
                               m_composited, LookPanel::Input::Pointer);
    // The look's halo is up at the key press: its panel is made now and warmed before the first look.
    m_halo.window();

    // The bubble's text wraps only once laid out: its panel follows the content's size.
    if (QQuickItem *bubbleRoot = m_bubble->contentItem()->childItems().value(0)) {
        connect(bubbleRoot, &QQuickItem::implicitHeightChanged, this, [this] {
            if (m_overlay.bubbleShown())
                followBubble();
        });
    }
    connect(&overlay, &OverlayController::layerChanged, this, &OverlayWindows::followLayer);
    connect(&overlay, &OverlayController::phaseChanged, this, [this] {
        // The orb and the ring move while the glide runs: the cut follows them.
        if (Glide *glide = m_overlay.glide())
            connect(glide, &Glide::frameChanged, this, &OverlayWindows::cutLayer, Qt::UniqueConnection);
        cutLayer();
    });
    connect(&overlay, &OverlayController::bubbleChanged, this, &OverlayWindows::followBubble);
    connect(&m_halo, &HaloPanel::shown, this, &OverlayWindows::restack);
}

OverlayWindows::~OverlayWindows() = default;

void OverlayWindows::followLayer()
{
    if (!m_overlay.layerShown()) {
        m_layer->hide();
        return;
    }
    m_layer->setGeometry(m_overlay.layerFrame());
    if (QQuickItem *root = m_layer->contentItem()->childItems().value(0)) {
        root->setWidth(m_layer->width());
        root->setHeight(m_layer->height());
    }
    cutLayer();
    m_layer->show();
    restack();
}

void OverlayWindows::cutLayer()
{
    if (m_composited)
        return;
    // Only the visible pieces of the layer take part in the screen; the rest shows what lies below. Every piece is
    // cut to the layer before it becomes whole pixels, wherever the answer put it.
    QRegion region;
    const QRect bounds(QPoint(0, 0), m_layer->size());
    QQuickItem *root = m_layer->contentItem()->childItems().value(0);
    if (root) {
        for (QQuickItem *piece : root->childItems()) {
            if (!piece->isVisible())
                continue;
            if (piece->objectName() == QLatin1String("pointerRing")) {
                const QQuickItem *label = piece->findChild<QQuickItem *>(QStringLiteral("ringLabel"));
                region += ringCut(piece->mapToScene(QPointF(piece->width() / 2, piece->height() / 2)),
                                  label && label->isVisible()
                                      ? label->mapRectToScene(QRectF(0, 0, label->width(), label->height()))
                                      : QRectF(),
                                  bounds);
                continue;
            }
            region += X11Overlay::clipped(
                piece->mapRectToScene(QRectF(0, 0, piece->width(), piece->height()).united(piece->childrenRect())),
                bounds);
        }
    }
    m_layer->setMask(region.isEmpty() ? QRegion(0, 0, 1, 1) : region);
}

QRegion OverlayWindows::ringCut(QPointF centre, const QRectF &label, const QRect &bounds)
{
    const auto box = [centre](double radius) {
        return QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    };
    QRegion region;
    // A ring that touches the layer lies within a ring's width of it, so its discs convert to whole pixels safely.
    if (!X11Overlay::clipped(box(ringCutOuter), bounds).isEmpty()) {
        region = QRegion(box(ringCutOuter).toAlignedRect(), QRegion::Ellipse)
                     .subtracted(QRegion(box(ringCutInner).toAlignedRect(), QRegion::Ellipse))
                     .intersected(bounds);
    }
    if (!label.isEmpty())
        region += X11Overlay::clipped(label, bounds);
    return region;
}

void OverlayWindows::followBubble()
{
    if (!m_overlay.bubbleShown()) {
        m_bubble->hide();
        return;
    }
    QQuickItem *root = m_bubble->contentItem()->childItems().value(0);
    const QSizeF size = root ? QSizeF(root->implicitWidth(), root->implicitHeight()) : QSizeF(380, 160);
    m_bubble->setGeometry(X11Overlay::clipped(OverlayController::frameAround(m_overlay.bubbleCentre(), size)));
    if (root) {
        root->setWidth(size.width());
        root->setHeight(size.height());
    }
    if (!m_composited)
        m_bubble->setMask(QRegion(20, 20, int(size.width()) - 40, int(size.height()) - 40));
    m_bubble->show();
    restack();
}

void OverlayWindows::warmHalo(std::function<void()> done)
{
    QQuickItem *root = m_halo.window().contentItem()->childItems().value(0);
    // Hidden, the halo draws nothing, and nothing of its drawing would be prepared.
    if (root && !m_cursorHalo.isVisible()) {
        root->setOpacity(1);
        root->setScale(1);
    }
    QPointer<QQuickItem> drawn(root);
    LookPanel::warm(m_halo.window(), [this, drawn, done = std::move(done)] {
        // A halo shown meanwhile runs its own appearance from wherever it is.
        if (drawn && !m_cursorHalo.isVisible()) {
            drawn->setOpacity(0);
            drawn->setScale(0.6);
        }
        if (done)
            done();
    });
}

void OverlayWindows::restack()
{
    LookPanel::raiseInOrder({m_layer.get(), m_bubble.get(), &m_halo.window()});
}

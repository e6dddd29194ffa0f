#include "OverlayWindows.h"

#include "CursorHalo.h"
#include "LookPanel.h"
#include "OverlayController.h"
#include "X11Overlay.h"

#include <QCursor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegion>

namespace {

QUrl viewUrl(const QString &view)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Look/") + view + QStringLiteral(".qml"));
}

} // namespace

OverlayWindows::OverlayWindows(QQmlEngine &engine, OverlayController &overlay, CursorHalo &halo, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_overlay(overlay)
    , m_cursorHalo(halo)
    , m_composited(X11Overlay::compositorRunning())
{
    m_layer = makePanel(
        QStringLiteral("OverlayView"), QStringLiteral("Look"),
        {{QStringLiteral("controller"), QVariant::fromValue(&overlay)}, {QStringLiteral("opaque"), !m_composited}},
        true);
    m_bubble = makePanel(
        QStringLiteral("AnswerBubble"), QStringLiteral("Answer"),
        {{QStringLiteral("controller"), QVariant::fromValue(&overlay)}, {QStringLiteral("opaque"), !m_composited}},
        false);
    m_halo = makePanel(QStringLiteral("HaloView"), QStringLiteral("Halo"),
                       {{QStringLiteral("halo"), QVariant::fromValue(&halo)}}, true);

    // The bubble's text wraps only once laid out: its panel follows the content's size.
    if (QQuickItem *bubbleRoot = m_bubble->contentItem()->childItems().value(0)) {
        connect(bubbleRoot, &QQuickItem::implicitHeightChanged, this, [this] {
            if (m_overlay.bubbleShown())
                followBubble();
        });
    }
    halo.setPointer([] { return QPointF(QCursor::pos()); });
    connect(&overlay, &OverlayController::layerChanged, this, &OverlayWindows::followLayer);
    connect(&overlay, &OverlayController::phaseChanged, this, [this] {
        // The orb and the ring move while the glide runs: the cut follows them.
        if (Glide *glide = m_overlay.glide())
            connect(glide, &Glide::frameChanged, this, &OverlayWindows::cutLayer, Qt::UniqueConnection);
        cutLayer();
    });
    connect(&overlay, &OverlayController::bubbleChanged, this, &OverlayWindows::followBubble);
    connect(&halo, &CursorHalo::panelShownChanged, this, &OverlayWindows::followHalo);
    connect(&halo, &CursorHalo::panelMoved, this,
            [this] { m_halo->setPosition(m_cursorHalo.panelOrigin().toPoint()); });
}

OverlayWindows::~OverlayWindows() = default;

std::unique_ptr<QQuickWindow> OverlayWindows::makePanel(const QString &view, const QString &title,
                                                        const QVariantMap &properties, bool clickThrough)
{
    auto window = std::make_unique<QQuickWindow>();
    LookPanel::setUp(*window, title, m_composited, clickThrough ? LookPanel::Input::None : LookPanel::Input::Pointer);

    QQmlComponent component(&m_engine, viewUrl(view));
    QObject *root = component.createWithInitialProperties(properties);
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        item->setParentItem(window->contentItem());
        item->setParent(window.get());
        if (item->width() <= 0) {
            item->setWidth(window->width());
            item->setHeight(window->height());
        }
        window->resize(QSize(int(item->implicitWidth() > 0 ? item->implicitWidth() : item->width()),
                             int(item->implicitHeight() > 0 ? item->implicitHeight() : item->height())));
    } else {
        qWarning("overlay view %s failed: %s", qPrintable(view), qPrintable(component.errorString()));
        delete root;
    }
    return window;
}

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

void OverlayWindows::followHalo()
{
    if (!m_cursorHalo.panelShown()) {
        m_halo->hide();
        return;
    }
    m_halo->resize(int(CursorHalo::panelSize), int(CursorHalo::panelSize));
    m_halo->setPosition(m_cursorHalo.panelOrigin().toPoint());
    if (!m_composited)
        m_halo->setMask(QRegion(18, 18, 60, 60, QRegion::Ellipse));
    m_halo->show();
    restack();
}

void OverlayWindows::warmHalo(std::function<void()> done)
{
    QQuickItem *root = m_halo->contentItem()->childItems().value(0);
    // Hidden, the halo draws nothing, and nothing of its drawing would be prepared.
    if (root && !m_cursorHalo.isVisible()) {
        root->setOpacity(1);
        root->setScale(1);
    }
    QPointer<QQuickItem> drawn(root);
    LookPanel::warm(*m_halo, [this, drawn, done = std::move(done)] {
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
    LookPanel::raiseInOrder({m_layer.get(), m_bubble.get(), m_halo.get()});
}

#include "CanvasPanel.h"

#include "CanvasView.h"
#include "DrawCanvas.h"
#include "LookPanel.h"
#include "X11Overlay.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QRegion regionOf(const QPainterPath &path)
{
    return QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
}

} // namespace

CanvasPanel::CanvasPanel(QQmlEngine &engine, DrawCanvas &canvas, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_canvas(canvas)
    , m_composited(X11Overlay::compositorRunning())
{
    connect(&canvas, &DrawCanvas::openChanged, this, &CanvasPanel::follow);
    follow();
}

CanvasPanel::~CanvasPanel()
{
    delete m_root;
    delete m_window;
}

void CanvasPanel::keepBelow(QWindow *higher)
{
    if (higher)
        m_higher.append(higher);
}

void CanvasPanel::follow()
{
    // A new draw while one is open closes the old canvas first; a new view always gets a new panel.
    if (m_window && (!m_canvas.isOpen() || m_view != m_canvas.view()))
        close();
    if (m_canvas.isOpen() && !m_window)
        open();
}

void CanvasPanel::open()
{
    CanvasView *view = m_canvas.view();
    const std::optional<ScreenInfo> screen = m_canvas.screen();
    if (!view || !screen)
        return;

    auto *window = new QQuickWindow;
    LookPanel::setUp(*window, u"Draw"_s, m_composited, LookPanel::Input::Keys);
    window->setCursor(Qt::CrossCursor);
    for (QScreen *candidate : QGuiApplication::screens()) {
        if (candidate->name() == screen->name) {
            window->setScreen(candidate);
            break;
        }
    }
    window->setGeometry(screen->geometry);

    QQmlComponent component(&m_engine, QUrl(u"qrc:/qt/qml/VellmoraQuibra/Look/CanvasView.qml"_s));
    QObject *created = component.createWithInitialProperties({{u"view"_s, QVariant::fromValue(view)}});
    auto *root = qobject_cast<QQuickItem *>(created);
    if (!root) {
        qWarning("canvas view failed: %s", qPrintable(component.errorString()));
        delete created;
        delete window;
        return;
    }
    root->setParentItem(window->contentItem());
    root->setParent(window);
    root->setSize(QSizeF(screen->geometry.size()));

    m_window = window;
    m_root = root;
    m_view = view;
    m_strokeCut = QRegion();
    m_cutPoints.clear();
    m_pointerHeld = false;
    window->installEventFilter(this);
    if (!m_composited) {
        connect(view, &CanvasView::strokesChanged, this, &CanvasPanel::cut);
        if (auto *pill = root->findChild<QQuickItem *>(u"hintPill"_s)) {
            for (auto changed :
                 {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged})
                connect(pill, changed, this, &CanvasPanel::cut);
        }
        cut();
    }

    window->show();
    // Raised before the panels of higher levels, so they stay above it.
    QList<QWindow *> order{window};
    for (const QPointer<QWindow> &higher : std::as_const(m_higher))
        order.append(higher.data());
    LookPanel::raiseInOrder(order);
    window->requestActivate();
    holdPointer();
}

void CanvasPanel::close()
{
    if (!m_window)
        return;
    QQuickWindow *window = m_window;
    window->removeEventFilter(this);
    if (m_view)
        disconnect(m_view, nullptr, this, nullptr);
    if (m_pointerHeld)
        window->setMouseGrabEnabled(false);
    window->hide();
    // The view goes once control returns to the event loop; what shows it goes now, so that it never shows a
    // drawing that is gone. The window may be the one delivering the key or click that closed the canvas.
    delete m_root;
    window->deleteLater();
    m_window = nullptr;
    m_view = nullptr;
    m_strokeCut = QRegion();
    m_cutPoints.clear();
    m_pointerHeld = false;
}

void CanvasPanel::holdPointer()
{
    // Only the cut pieces take part in the screen without a compositor, so the window holds the pointer to get the
    // presses and drags everywhere else. The window must be on the screen for that: tried again once exposed.
    if (m_composited || m_pointerHeld || !m_window || !m_window->isExposed())
        return;
    m_pointerHeld = m_window->setMouseGrabEnabled(true);
}

void CanvasPanel::cut()
{
    if (m_composited || !m_window || !m_view)
        return;
    const CanvasView::Strokes strokes = m_view->strokes();
    m_cutPoints.resize(strokes.size(), 0);
    for (qsizetype s = 0; s < strokes.size(); ++s) {
        const QList<QPointF> &stroke = strokes.at(s);
        for (qsizetype p = std::max<qsizetype>(m_cutPoints.at(s), 1); p < stroke.size(); ++p)
            m_strokeCut += segmentCut(stroke.at(p - 1), stroke.at(p));
        m_cutPoints[s] = stroke.size();
    }
    QRegion region = m_strokeCut;
    if (m_root) {
        if (const auto *pill = m_root->findChild<QQuickItem *>(u"hintPill"_s))
            region += pillCut(pill->mapRectToScene(QRectF(0, 0, pill->width(), pill->height())));
    }
    // An empty mask would mean no mask at all: the whole window.
    m_window->setMask(region.isEmpty() ? QRegion(0, 0, 1, 1) : region);
}

QRegion CanvasPanel::segmentCut(QPointF from, QPointF to)
{
    const double width = CanvasView::lineWidth + 2;
    if (from == to) {
        const QRectF disc(from - QPointF(width / 2, width / 2), QSizeF(width, width));
        return QRegion(disc.toAlignedRect(), QRegion::Ellipse);
    }
    QPainterPath segment(from);
    segment.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return regionOf(stroker.createStroke(segment));
}

QRegion CanvasPanel::pillCut(const QRectF &pill)
{
    if (pill.isEmpty())
        return {};
    QPainterPath path;
    path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    return regionOf(path);
}

bool CanvasPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Expose:
        holdPointer();
        break;
    case QEvent::KeyPress:
        if (m_view && m_view->keyDown(static_cast<QKeyEvent *>(event)->key()))
            return true;
        break;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_view)
            m_view->mouseDown(mouse->position());
        return true;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if ((mouse->buttons() & Qt::LeftButton) && m_view)
            m_view->mouseDragged(mouse->position());
        return true;
    }
    // The view only draws: releases, double clicks and hovering do nothing, and the cursor stays the crosshair.
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

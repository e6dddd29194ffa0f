/*
 * Builds a new QML window for each show and hands it over to the panel only once its content has
 * loaded. Showing closes the old view, picks a screen, sets up the surface, loads the source, and
 * then places and raises the window. A failure on the way leaves the panel with no view.
 */
#include "FullScreenPanel.h"

#include "X11Overlay.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

FullScreenPanel::FullScreenPanel(QQmlEngine &engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{}

// Defined here, where QQuickView is a complete type, as the unique_ptr needs in order to delete
// it.
FullScreenPanel::~FullScreenPanel() = default;

int FullScreenPanel::screenIndexAt(const QPoint &pointer, const QList<QRect> &frames, int primary)
{
    // With two 1920x1080 frames side by side, a pointer at (2000, 500) gives index 1. Where frames
    // overlap, the lower index wins.
    for (int i = 0; i < frames.size(); ++i) {
        if (frames.at(i).contains(pointer))
            return i;
    }
    if (primary >= 0 && primary < frames.size())
        return primary;
    return frames.isEmpty() ? -1 : 0;
}

bool FullScreenPanel::show(const QUrl &url, const QVariantMap &properties)
{
    close();
    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<QRect> frames;
    for (const QScreen *screen : screens)
        frames << screen->geometry();
    const int index = screenIndexAt(QCursor::pos(), frames, int(screens.indexOf(QGuiApplication::primaryScreen())));
    if (index < 0)
        return false; // nothing to show it on: the safe choice is to show nothing

    auto view = std::make_unique<QQuickView>(&m_engine, nullptr);
    view->setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    const bool seeThrough = X11Overlay::compositorRunning();
    if (seeThrough) {
        // The alpha channel must be requested before the native window is created, since the
        // format is fixed from then on.
        QSurfaceFormat format = view->format();
        format.setAlphaBufferSize(8);
        view->setFormat(format);
        view->setColor(Qt::transparent);
    } else {
        view->setColor(QColor(12, 14, 20));
    }
    // Initial properties must be set before the source, because the root object is created while
    // it loads.
    view->setInitialProperties(properties);
    view->setSource(url);
    // A source that is still loading isn't Ready either, so it also counts as a failure and the
    // local view is destroyed.
    if (view->status() != QQuickView::Ready || !view->rootObject())
        return false;

    view->setScreen(screens.at(index));
    view->setGeometry(frames.at(index));
    X11Overlay::markAsPanel(*view);
    view->show();
    view->raise();
    view->requestActivate();
    m_view = std::move(view);
    return true;
}

void FullScreenPanel::close()
{
    if (!m_view)
        return;
    // Hidden at once, because the deletion waits for the event loop.
    m_view->hide();
    // The view may be closing from inside one of its own handlers.
    m_view.release()->deleteLater();
}

bool FullScreenPanel::isShown() const
{
    return m_view && m_view->isVisible();
}

#include "TracksWindowVisibility.h"

#include <QEvent>
#include <QQuickWindow>

TracksWindowVisibility::TracksWindowVisibility(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::windowChanged, this, &TracksWindowVisibility::follow);
    if (window()) // created straight into a window: no change signal will come
        follow(window());
}

TracksWindowVisibility::~TracksWindowVisibility()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

bool TracksWindowVisibility::isWindowVisible(const QWindow *window)
{
    return window && window->isVisible() && window->isExposed() && !(window->windowStates() & Qt::WindowMinimized);
}

TracksWindowVisibility *TracksWindowVisibility::enclosing(const QObject *object)
{
    while (object) {
        if (auto *item = qobject_cast<const QQuickItem *>(object)) {
            for (const QQuickItem *up = item; up; up = up->parentItem()) {
                if (auto *tracker = qobject_cast<TracksWindowVisibility *>(const_cast<QQuickItem *>(up)))
                    return tracker;
            }
            return nullptr;
        }
        object = object->parent();
    }
    return nullptr;
}

void TracksWindowVisibility::follow(QQuickWindow *window)
{
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window) {
        window->installEventFilter(this);
        m_connections.append(connect(window, &QWindow::visibleChanged, this, &TracksWindowVisibility::report));
        m_connections.append(connect(window, &QWindow::windowStateChanged, this, &TracksWindowVisibility::report));
    }
    report();
}

bool TracksWindowVisibility::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Close:
        case QEvent::WindowStateChange:
            report();
            break;
        default:
            break;
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

void TracksWindowVisibility::report()
{
    // Read on a later turn, so a closing or hiding window is seen after the change.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const bool visible = isWindowVisible(m_window);
            if (visible == m_windowVisible)
                return;
            m_windowVisible = visible;
            Q_EMIT windowVisibleChanged();
        },
        Qt::QueuedConnection);
}

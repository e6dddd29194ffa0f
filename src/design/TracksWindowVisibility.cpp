/*
 * Joins a WindowWatch to the item's current window: when the item changes window the watch
 * follows, and each change it signals queues a fresh reading of the visibility.
 */
#include "TracksWindowVisibility.h"

#include <QQuickWindow>

TracksWindowVisibility::TracksWindowVisibility(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Connected before follow() can run, because follow() emits changed() at once and that brings
    // the first reading.
    connect(&m_watch, &WindowWatch::changed, this, &TracksWindowVisibility::report);
    connect(this, &QQuickItem::windowChanged, &m_watch, &WindowWatch::follow);
    if (window()) // created straight into a window: no change signal will come
        m_watch.follow(window());
}

TracksWindowVisibility::~TracksWindowVisibility() = default;

bool TracksWindowVisibility::isWindowVisible(const QWindow *window)
{
    return WindowWatch::isVisible(window);
}

TracksWindowVisibility *TracksWindowVisibility::enclosing(const QObject *object)
{
    while (object) {
        if (auto *item = qobject_cast<const QQuickItem *>(object)) {
            // From the first item on, only visual parents count; objects that are not items are
            // climbed through their QObject parents.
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

void TracksWindowVisibility::report()
{
    // Read on a later turn, so a closing or hiding window is seen after the change.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The window is looked up when the queued call runs; one destroyed meanwhile reads as
            // null, hence not visible.
            const bool visible = isWindowVisible(m_watch.window());
            if (visible == m_windowVisible)
                return;
            m_windowVisible = visible;
            Q_EMIT windowVisibleChanged();
        },
        Qt::QueuedConnection);
}

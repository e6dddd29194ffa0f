#include "FrameGate.h"

#include <QQuickWindow>

FrameGate::FrameGate(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(&m_watch, &WindowWatch::changed, this, [this] {
        if (waiting() && m_watch.window() && !WindowWatch::isVisible(m_watch.window()))
            setOpen(true);
    });
    connect(this, &QQuickItem::windowChanged, this, [this] {
        if (waiting())
            close();
    });
}

FrameGate::~FrameGate()
{
    stopWaiting();
}

void FrameGate::setWaits(bool waits)
{
    if (m_waits == waits)
        return;
    m_waits = waits;
    Q_EMIT waitsChanged();
    if (!waits && waiting())
        setOpen(true);
}

void FrameGate::componentComplete()
{
    QQuickItem::componentComplete();
    close();
}

void FrameGate::close()
{
    stopWaiting();
    setOpen(false);
    QQuickWindow *shown = window();
    if (!m_waits || !WindowWatch::isVisible(shown)) {
        setOpen(true);
        return;
    }
    m_synced = false;
    m_watch.follow(shown);
    // Both come queued, in the order the window gave them, whichever thread draws: a swap already under way when the
    // gate closed carries no synchronisation made after it.
    m_frame.append(connect(
        shown, &QQuickWindow::beforeSynchronizing, this, [this] { m_synced = true; }, Qt::QueuedConnection));
    m_frame.append(connect(
        shown, &QQuickWindow::frameSwapped, this,
        [this] {
            if (m_synced)
                setOpen(true);
        },
        Qt::QueuedConnection));
    // Nothing else may have asked for a frame.
    shown->update();
}

void FrameGate::setOpen(bool open)
{
    if (open)
        stopWaiting();
    if (m_open == open)
        return;
    m_open = open;
    Q_EMIT openChanged();
}

void FrameGate::stopWaiting()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_frame))
        disconnect(connection);
    m_frame.clear();
    m_watch.follow(nullptr);
}

/*
 * Holds one piece of work until the first of three triggers: a swapped frame of a given window,
 * the limit timer, or a queued call when no windows were given. run() arms the triggers, and they
 * all lead to finish(), which disarms the rest and then runs the work. Once that has happened,
 * further calls of run() do nothing.
 */
#include "AfterFirstFrame.h"

#include "Clock.h"

#include <QGuiApplication>
#include <QQuickWindow>

AfterFirstFrame::AfterFirstFrame(Clock &clock, std::chrono::milliseconds limit, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_limit(limit)
{}

AfterFirstFrame::~AfterFirstFrame()
{
    for (const QMetaObject::Connection &frame : std::as_const(m_frames))
        disconnect(frame);
}

QList<QQuickWindow *> AfterFirstFrame::shownWindows()
{
    QList<QQuickWindow *> shown;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isVisible())
            shown.append(quick);
    }
    return shown;
}

void AfterFirstFrame::run(const QList<QQuickWindow *> &windows, std::function<void()> work)
{
    if (m_ran)
        return;
    const bool waiting = bool(m_work);
    m_work = std::move(work);
    // The triggers armed by the earlier call still stand, so only the work changes; the limit
    // keeps counting from that call.
    if (waiting)
        return;
    if (windows.isEmpty()) {
        QMetaObject::invokeMethod(this, &AfterFirstFrame::finish, Qt::QueuedConnection);
        return;
    }
    // The frame is swapped on the render thread; the work runs here, once the event loop gets to it.
    for (QQuickWindow *window : windows)
        m_frames.append(
            connect(window, &QQuickWindow::frameSwapped, this, &AfterFirstFrame::finish, Qt::QueuedConnection));
    m_limitTimer = m_clock.createTimer();
    m_limitTimer->setSingleShot(true);
    connect(m_limitTimer.get(), &Timer::timeout, this, &AfterFirstFrame::finish);
    m_limitTimer->start(m_limit);
}

void AfterFirstFrame::finish()
{
    if (m_ran || !m_work)
        return;
    // Set before the work runs, so a run() made from inside the work returns at once.
    m_ran = true;
    for (const QMetaObject::Connection &frame : std::as_const(m_frames))
        disconnect(frame);
    m_frames.clear();
    if (m_limitTimer)
        m_limitTimer->stop();
    const std::function<void()> work = std::move(m_work);
    m_work = nullptr;
    work();
}

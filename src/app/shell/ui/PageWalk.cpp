#include "PageWalk.h"

#include "Clock.h"
#include "Defaults.h"

#include <QQuickWindow>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <unistd.h>

PageWalk::PageWalk(Clock &clock, Defaults &defaults, QQuickWindow &window, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_defaults(defaults)
    , m_window(&window)
{
    // The scene is synchronised while this thread waits, so a synchronisation seen after the switch carries it; the
    // frame that synchronisation starts is the one whose swap ends the switch. Both run on the render thread.
    m_frames.append(connect(
        &window, &QQuickWindow::beforeSynchronizing, this,
        [this] {
            if (m_switching.load())
                m_synced.store(true);
        },
        Qt::DirectConnection));
    m_frames.append(connect(
        &window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (!m_synced.load() || !m_switching.exchange(false))
                return;
            const QDateTime at = m_clock.now();
            QMetaObject::invokeMethod(
                this, [this, at] { drawn(at); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection));
}

PageWalk::~PageWalk()
{
    for (const QMetaObject::Connection &frame : std::as_const(m_frames))
        disconnect(frame);
}

QList<Page::Id> PageWalk::route(Page::Id from)
{
    const QList<Page::Id> pages = Page::all();
    const qsizetype first = pages.indexOf(from);
    QList<Page::Id> route;
    for (qsizetype i = 1; i <= pages.size(); ++i)
        route.append(pages.at((first + i) % pages.size()));
    return route;
}

void PageWalk::start(Page::Id from, int rounds)
{
    m_route = route(from);
    m_rounds = std::max(rounds, 1);
    m_step = 0;
    next();
}

void PageWalk::paceByLinesFrom(int fd)
{
    m_paced = true;
    delete m_lines;
    m_lines = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_lines, &QSocketNotifier::activated, this, [this, fd] {
        char bytes[256];
        const ssize_t read = ::read(fd, bytes, sizeof bytes);
        if (read < 0 && errno == EINTR)
            return; // the notifier asks again
        // At the end of the input (or on an error) nothing more will come: the walk waits where it is.
        if (read <= 0) {
            m_lines->setEnabled(false);
            return;
        }
        for (ssize_t i = 0; i < read; ++i) {
            if (bytes[i] == '\n')
                goOn();
        }
    });
}

void PageWalk::goOn()
{
    if (!std::exchange(m_waiting, false))
        return;
    QMetaObject::invokeMethod(this, &PageWalk::next, Qt::QueuedConnection);
}

void PageWalk::next()
{
    if (!m_window || m_step >= m_route.size() * m_rounds) {
        Q_EMIT finished();
        return;
    }
    m_synced.store(false);
    m_switching.store(true);
    m_started = m_clock.now();
    Page::show(m_defaults, m_route.at(m_step % m_route.size()));
    m_window->update();
}

void PageWalk::drawn(const QDateTime &at)
{
    Q_EMIT switched(m_route.at(m_step % m_route.size()), m_started.msecsTo(at), int(m_step / m_route.size()) + 1);
    ++m_step;
    if (m_paced && m_step % m_route.size() == 0) {
        m_waiting = true;
        Q_EMIT roundEnded(int(m_step / m_route.size()));
        return;
    }
    // The next switch waits for the event loop, as a user's click would.
    QMetaObject::invokeMethod(this, &PageWalk::next, Qt::QueuedConnection);
}

#pragma once

#include "Page.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>

#include <atomic>

class Clock;
class Defaults;
class QQuickWindow;
class QSocketNotifier;

// Switches the home window through every page, one after the other, round after round, and tells how long each
// switch took: from storing the page to the end of the first frame drawn after it. The first round meets each page
// for the first time; later rounds show pages already built. The start-up bench turns it on to find the slowest
// switch and to read the memory over a session; nothing else uses it.
class PageWalk : public QObject
{
    Q_OBJECT

public:
    // All three outlive the walk.
    PageWalk(Clock &clock, Defaults &defaults, QQuickWindow &window, QObject *parent = nullptr);
    ~PageWalk() override;

    // The pages in the order they are visited: every page once, ending on the one shown at the start.
    static QList<Page::Id> route(Page::Id from);

    // Starts from the page shown now; each round visits the route once.
    void start(Page::Id from, int rounds);
    // Makes the walk wait after each round, the last one too, until goOn(): what a user does besides switching pages
    // (a look, reading the thread) happens between the rounds, and finished() follows the last goOn(). Each line
    // read from fd (a bench's pipe to standard input) goes on once; the walk owns fd's reader, not fd.
    void paceByLinesFrom(int fd);
    // Ends the wait after a round; nothing while the walk is not waiting.
    void goOn();

Q_SIGNALS:
    // round counts from 1.
    void switched(Page::Id page, qint64 milliseconds, int round);
    // A paced walk waits from here; round counts from 1.
    void roundEnded(int round);
    void finished();

private:
    void next();
    void drawn(const QDateTime &at);

    Clock &m_clock;
    Defaults &m_defaults;
    QPointer<QQuickWindow> m_window;
    QList<Page::Id> m_route;
    int m_rounds = 1;
    bool m_paced = false;
    bool m_waiting = false;
    qsizetype m_step = 0; // over all rounds
    QDateTime m_started;
    // Set on the render thread: a frame was synchronised after the switch, and then drawn.
    std::atomic_bool m_switching = false;
    std::atomic_bool m_synced = false;
    QList<QMetaObject::Connection> m_frames;
    QSocketNotifier *m_lines = nullptr; // a child
};

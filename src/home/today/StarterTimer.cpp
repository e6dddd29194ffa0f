/*
 * Runs the countdown from one stored end time; a valid m_ends is what running means. start() sets
 * it and update() derives the seconds from the clock, then arms a single shot for the next change.
 * Reaching zero leaves the starter running but over, until stop() clears the end time.
 */
#include "StarterTimer.h"

#include "Clock.h"
#include "Language.h"
#include "LiveIsland.h"
#include "NextStepChoice.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

StarterTimer::StarterTimer(Clock &clock, LiveIsland &island, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_island(island)
    , m_timer(clock.createTimer())
{
    m_timer->setSingleShot(true);
    connect(m_timer.get(), &Timer::timeout, this, &StarterTimer::update);
}

StarterTimer::~StarterTimer()
{
    if (running())
        m_island.remove(NextStepChoice::starterActivity);
}

QString StarterTimer::timeLeft() const
{
    // The seconds are padded to two digits: 65 gives "1:05".
    return u"%1:%2"_s.arg(m_secondsLeft / 60).arg(m_secondsLeft % 60, 2, 10, QChar(u'0'));
}

double StarterTimer::fraction() const
{
    return double(m_secondsLeft) / double(length.count());
}

QString StarterTimer::headline() const
{
    return over() ? ::tr("Two minutes done.") : ::tr("You've started. That's the hard part.");
}

QString StarterTimer::line() const
{
    return over() ? ::tr("Finish it, or keep the momentum going.") : ::tr("Keep going as long as it feels right.");
}

QString StarterTimer::stopLabel() const
{
    return QString::fromUtf8(over() ? QT_TRID_NOOP("Close") : QT_TRID_NOOP("Stop"));
}

void StarterTimer::start(const QString &title)
{
    // Read before m_ends is set, because running() depends on it. A restart therefore does not
    // signal runningChanged again.
    const bool wasRunning = running();
    m_ends = m_clock.now().addSecs(length.count());

    LiveIsland::Activity activity;
    activity.id = NextStepChoice::starterActivity;
    activity.symbol = u"play.fill"_s;
    activity.title = title;
    activity.ends = m_ends;
    activity.total = double(length.count());
    activity.doneTitle = ::tr("I did it");
    activity.endTitle = ::tr("Stop");
    // The callbacks are handed to the island and may be called after this object is gone; the
    // guarded pointer then reads as null.
    const QPointer<StarterTimer> self(this);
    m_island.set(
        activity,
        [self] {
            if (self)
                self->didIt();
        },
        [self] {
            if (self)
                self->stop();
        });

    update();
    if (!wasRunning)
        Q_EMIT runningChanged();
}

void StarterTimer::stop()
{
    m_timer->stop();
    m_island.remove(NextStepChoice::starterActivity);
    if (!running())
        return;
    // Both fields are cleared before either signal, so a listener already sees the stopped state.
    m_ends = {};
    m_secondsLeft = 0;
    Q_EMIT secondsLeftChanged();
    Q_EMIT runningChanged();
}

void StarterTimer::didIt()
{
    if (running())
        Q_EMIT didItChosen();
}

void StarterTimer::update()
{
    if (!running())
        return;
    const qint64 left = m_clock.now().msecsTo(m_ends);
    // The time left rounded up to a whole second, 0 once none is left.
    const int seconds = left <= 0 ? 0 : int((left + 999) / 1000);
    // Waits just until the shown second changes: 119,400 ms left shows 120 and wakes after 400 ms,
    // when 119,000 ms remain. Measuring from the end time each time keeps late wake-ups from
    // adding up.
    if (seconds > 0)
        m_timer->start(std::chrono::milliseconds(left - qint64(seconds - 1) * 1000));
    else
        m_timer->stop();
    if (std::exchange(m_secondsLeft, seconds) != seconds)
        Q_EMIT secondsLeftChanged();
}

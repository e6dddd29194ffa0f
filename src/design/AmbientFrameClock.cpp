/*
 * Runs a shared frame grid from a chain of one-shot timers. The first hold() sets the grid's
 * start, schedule() arms the timer for the next due frame, and tick() announces it and arms the
 * next. Releasing the last hold stops the chain.
 */
#include "AmbientFrameClock.h"

#include "Clock.h"

#include <algorithm>

AmbientFrameClock::AmbientFrameClock(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_timer(clock.createTimer())
{
    m_timer->setSingleShot(true);
    connect(m_timer.get(), &Timer::timeout, this, &AmbientFrameClock::tick);
}

AmbientFrameClock::~AmbientFrameClock() = default;

void AmbientFrameClock::hold(int step)
{
    // release() clamps in the same way, so a hold taken with 0 is found again under step 1.
    step = std::max(step, 1);
    if (m_steps.empty()) {
        m_epoch = m_clock.now();
        m_last = 0;
    }
    ++m_steps[step];
    schedule();
}

void AmbientFrameClock::release(int step)
{
    step = std::max(step, 1);
    const auto held = m_steps.find(step);
    if (held == m_steps.end())
        return;
    if (--held->second == 0)
        m_steps.erase(held);
    if (m_steps.empty())
        m_timer->stop();
    else
        schedule();
}

int AmbientFrameClock::holders() const
{
    int count = 0;
    for (const auto &[step, holds] : m_steps)
        count += holds;
    return count;
}

bool AmbientFrameClock::ticking() const
{
    return m_timer->isActive();
}

qint64 AmbientFrameClock::elapsed() const
{
    if (m_steps.empty())
        return 0;
    // The system's clock may be set back or forward while loops run: the grid keeps its own time going forward.
    const QDateTime now = m_clock.now();
    const qint64 since = m_epoch.msecsTo(now);
    // If the grid stood at 5000 ms and the clock now gives 3000, the start moves to 5000 ms before
    // now and counting resumes from 5000.
    if (since < m_last)
        m_epoch = now.addMSecs(-m_last);
    else
        m_last = since;
    return m_last;
}

void AmbientFrameClock::schedule()
{
    if (m_steps.empty())
        return;
    // Wake at the next frame the fastest holder draws on.
    const int step = m_steps.begin()->first;
    // The map is ordered, so its first key is the smallest step. At frame 7 with step 3 this gives
    // (2 + 1) * 3 = 9.
    const qint64 next = (qint64(frame()) / step + 1) * step;
    // Rounded up: frame 1 is due at 41.67 ms, and waking at 41 would still read as frame 0, while
    // 42 reads as 1.
    const qint64 at = (next * 1000 + framesPerSecond - 1) / framesPerSecond;
    m_timer->start(std::chrono::milliseconds(std::max<qint64>(1, at - elapsed())));
}

void AmbientFrameClock::tick()
{
    if (m_steps.empty())
        return;
    // A listener may release its hold here; schedule() then does nothing if none is left.
    Q_EMIT ticked();
    schedule();
}

/*
 * Runs a breathing pattern for a set time on two timers. The phase timer moves from phase to
 * phase, while the tick timer refreshes the countdown and is what detects the end. Both measure
 * against the clock's time rather than counting timeouts. A run that ends by itself or through the
 * island goes through finish and emits ended; a plain stop emits only runningChanged.
 */
#include "BreathRun.h"

#include "BreathIsland.h"
#include "Clock.h"
#include "Language.h"

#include <cmath>

using namespace std::chrono_literals;

namespace {

double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

} // namespace

BreathRun::BreathRun(Clock &clock, BreathIsland &island, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_island(island)
    , m_phaseTimer(clock.createTimer())
    , m_tickTimer(clock.createTimer())
    , m_pattern(BreathPattern::all().first())
{
    m_phaseTimer->setSingleShot(true);
    m_tickTimer->setSingleShot(false);
    connect(m_phaseTimer.get(), &Timer::timeout, this, [this] {
        // Steps stop at the first boundary at or after the run's length.
        if (secondsBetween(m_started, m_clock.now()) < m_seconds) {
            // Wraps to the first phase after the last. In a 60-second "calm" run the third cycle
            // ends at 57 s, so a fourth in-breath starts and the tick ends the run during it.
            m_phaseIndex = (m_phaseIndex + 1) % int(m_pattern.phases.size());
            step();
        }
    });
    connect(m_tickTimer.get(), &Timer::timeout, this, &BreathRun::tick);
}

BreathRun::~BreathRun()
{
    // The island holds a callback to this object, so a run still showing is taken down first.
    if (m_running)
        m_island.hide();
}

void BreathRun::start(const BreathPattern &pattern, int seconds)
{
    // A run in progress is replaced without ended being emitted.
    stop();
    m_pattern = pattern;
    m_seconds = seconds;
    m_phaseIndex = 0;
    m_ball = smallBall;
    m_glow = lowGlow;
    m_started = m_clock.now();
    m_running = true;
    m_remaining = remainingAt(m_started);
    m_island.show(pattern.name, m_started.addSecs(seconds), double(seconds), [this] { endEarly(); });
    // step sets the phase's start, which countAt needs, so it must come before the first count.
    step();
    m_count = countAt(m_started);
    m_tickTimer->start(500ms);
    Q_EMIT runningChanged();
    Q_EMIT ticked();
}

void BreathRun::stop()
{
    if (!m_running)
        return;
    // Cleared before the island is hidden, so a call back into stop or endEarly from there does
    // nothing.
    m_running = false;
    m_phaseTimer->stop();
    m_tickTimer->stop();
    m_island.hide();
    Q_EMIT runningChanged();
}

void BreathRun::endEarly()
{
    if (m_running)
        finish(false);
}

void BreathRun::finish(bool complete)
{
    // The run is already stopped when ended goes out, so a listener may start a new one.
    stop();
    Q_EMIT ended(complete);
}

QString BreathRun::phaseLabel() const
{
    return ::tr(m_pattern.phases.at(m_phaseIndex).label);
}

int BreathRun::phaseMilliseconds() const
{
    return int(std::lround(m_pattern.phases.at(m_phaseIndex).seconds * 1000));
}

QString BreathRun::remainingLine() const
{
    const QString clock = QStringLiteral("%1:%2").arg(m_remaining / 60).arg(m_remaining % 60, 2, 10, QLatin1Char('0'));
    return ::trf("%@ left · %@", clock, ::tr(m_pattern.name));
}

int BreathRun::remainingAt(const QDateTime &moment) const
{
    // Whole elapsed seconds only: 1.9 s into a 60 s run still shows 59, and 0 appears only once
    // the full time has passed.
    const qint64 elapsed = m_started.msecsTo(moment) / 1000; // truncated toward zero
    return int(std::max<qint64>(0, m_seconds - elapsed));
}

int BreathRun::countAt(const QDateTime &moment) const
{
    // Rounds up, so a 4 s phase shows 4 after half a second. The floor of 1 covers a tick that
    // lands at the phase's end before the next step.
    const double left = m_pattern.phases.at(m_phaseIndex).seconds - secondsBetween(m_phaseStarted, moment);
    return std::max(1, int(std::ceil(left)));
}

void BreathRun::step()
{
    m_phaseStarted = m_clock.now();
    const BreathPattern::Phase &phase = m_pattern.phases.at(m_phaseIndex);
    // A hold keeps the ball and glow of the phase before it: large after an in-breath, small after
    // an out-breath.
    if (phase.grows) {
        m_ball = *phase.grows ? largeBall : smallBall;
        m_glow = *phase.grows ? highGlow : lowGlow;
    }
    m_phaseTimer->start(std::chrono::milliseconds(phaseMilliseconds()));
    Q_EMIT phaseChanged();
}

void BreathRun::tick()
{
    const QDateTime now = m_clock.now();
    const int remaining = remainingAt(now);
    // Compared before m_remaining is overwritten, because the end is the change from nonzero to 0.
    // Listeners get the final tick before ended.
    const bool reachedEnd = remaining == 0 && m_remaining != 0;
    m_remaining = remaining;
    m_count = countAt(now);
    Q_EMIT ticked();
    if (reachedEnd)
        finish(true);
}

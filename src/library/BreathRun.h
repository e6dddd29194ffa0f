#pragma once

#include "BreathPattern.h"

#include <QDateTime>
#include <QObject>

#include <memory>

class BreathIsland;
class Clock;
class Timer;

// One guided breathing run on the injected clock. Phases step at their boundaries until the first boundary at or
// after the chosen length; the display ticks every half second, counting the seconds left in the phase (never 0)
// and in the run; the run ends by itself once, at the first tick that reads no time left. It shows on the island
// while it runs, where the user can end it early.
class BreathRun : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(QString phaseLabel READ phaseLabel NOTIFY phaseChanged)
    Q_PROPERTY(double ballTarget READ ballTarget NOTIFY phaseChanged)
    Q_PROPERTY(double glowTarget READ glowTarget NOTIFY phaseChanged)
    Q_PROPERTY(int phaseMilliseconds READ phaseMilliseconds NOTIFY phaseChanged)
    Q_PROPERTY(int count READ count NOTIFY ticked)
    Q_PROPERTY(int remaining READ remaining NOTIFY ticked)
    Q_PROPERTY(QString remainingLine READ remainingLine NOTIFY ticked)

public:
    static constexpr double smallBall = 0.58;
    static constexpr double largeBall = 1.0;
    static constexpr double lowGlow = 0.42;
    static constexpr double highGlow = 0.9;

    BreathRun(Clock &clock, BreathIsland &island, QObject *parent = nullptr);
    ~BreathRun() override;

    // Starts a run of the pattern for the length: shows it on the island and takes the first phase.
    void start(const BreathPattern &pattern, int seconds);
    // The run leaves the screen: off the island, nothing more steps or ticks, nothing is announced.
    void stop();
    // The user ends early (the page's button or the island's End).
    Q_INVOKABLE void endEarly();

    bool running() const { return m_running; }
    int phaseIndex() const { return m_phaseIndex; }
    const BreathPattern &pattern() const { return m_pattern; }
    QString phaseLabel() const;
    double ballTarget() const { return m_ball; }
    double glowTarget() const { return m_glow; }
    int phaseMilliseconds() const;
    int count() const { return m_count; }
    int remaining() const { return m_remaining; }
    QString remainingLine() const;
    // What the display shows at a moment: the run's seconds left (truncated) and the phase's (rounded up, at least 1).
    int remainingAt(const QDateTime &moment) const;
    int countAt(const QDateTime &moment) const;

Q_SIGNALS:
    void runningChanged();
    void phaseChanged();
    void ticked();
    // The run is over: complete when it ran its full length, else ended early. Announced once per run.
    void ended(bool complete);

private:
    void step();
    void tick();
    void finish(bool complete);

    Clock &m_clock;
    BreathIsland &m_island;
    std::unique_ptr<Timer> m_phaseTimer;
    std::unique_ptr<Timer> m_tickTimer;
    BreathPattern m_pattern;
    int m_seconds = 0;
    bool m_running = false;
    int m_phaseIndex = 0;
    double m_ball = smallBall;
    double m_glow = lowGlow;
    QDateTime m_started;
    QDateTime m_phaseStarted;
    int m_count = 0;
    int m_remaining = 0;
};

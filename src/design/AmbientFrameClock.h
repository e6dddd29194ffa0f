#pragma once

#include <QDateTime>
#include <QObject>

#include <map>
#include <memory>

class Clock;
class Timer;

// The one frame grid every decorative loop draws on: 24 frames a second counted from when the first loop took
// hold of it. It wakes only at the frames the fastest holder draws on, with one timer of the injected clock, and
// not at all while no loop holds it: ambient motion never keeps the animation system's 60-a-second tick running,
// so a window that shows only slow loops wakes a few times a second. The loops that draw at slower rates draw on
// the same ticks, so the window repaints once for all of them.
class AmbientFrameClock : public QObject
{
    Q_OBJECT

public:
    static constexpr int framesPerSecond = 24;

    explicit AmbientFrameClock(Clock &clock, QObject *parent = nullptr);
    ~AmbientFrameClock() override;

    // Holds the grid running for a loop that draws every `step` grid frames; every hold is released once, with the
    // step it was taken with.
    void hold(int step);
    void release(int step);
    int holders() const;
    bool ticking() const;

    // Milliseconds on the grid since it started; the grid stands at 0 while nobody holds it.
    qint64 elapsed() const;
    int frame() const { return int(elapsed() * framesPerSecond / 1000); }

Q_SIGNALS:
    // A frame of the grid that some holder draws on.
    void ticked();

private:
    void schedule();
    void tick();

    Clock &m_clock;
    std::unique_ptr<Timer> m_timer;
    std::map<int, int> m_steps; // holds by the step they draw at
    // The grid's start, moved on when the system's clock is set back, so the grid never runs backwards.
    mutable QDateTime m_epoch;
    mutable qint64 m_last = 0;
};

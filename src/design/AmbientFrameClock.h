#pragma once

#include <QAbstractAnimation>

// The one frame grid every decorative loop draws on: an animation without end, on the same animation clock as the
// loops, that runs while at least one loop holds it. A loop draws when the grid's time enters a new frame of its
// rate, so the loops draw on the same ticks and the window repaints once for all of them.
class AmbientFrameClock : public QAbstractAnimation
{
    Q_OBJECT

public:
    explicit AmbientFrameClock(QObject *parent = nullptr)
        : QAbstractAnimation(parent)
    {
        setLoopCount(-1);
    }

    // An hour a round, so the grid's time stays small however long a loop runs.
    int duration() const override { return 3600 * 1000; }

    // Holds the clock running; every hold is released once.
    void hold();
    void release();
    int holders() const { return m_holders; }

protected:
    void updateCurrentTime(int) override {}

private:
    int m_holders = 0;
};

#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QVariantAnimation>

#include <algorithm>
#include <chrono>

// Takes over the clock of every Qt animation on this thread (QAbstractAnimation, QML and Qt Quick animations)
// while it lives: time stands still until the test steps it, so a test looks at a known moment of a loop, a delay
// or an entrance instead of at however far real time got. Make it after the windows under test exist (a render
// loop may install its own driver when it starts); restart what should be timed from a known moment.
class SteppedAnimations : public QAnimationDriver
{
public:
    SteppedAnimations()
    {
        install();
        // Qt times a lone pause with a timer of its own, in real time; one running animation keeps every pause on
        // this driver's time.
        m_keepAlive.setStartValue(0);
        m_keepAlive.setEndValue(1);
        m_keepAlive.setDuration(1000);
        m_keepAlive.setLoopCount(-1);
        m_keepAlive.start();
    }
    ~SteppedAnimations() override
    {
        m_keepAlive.stop();
        uninstall();
    }
    SteppedAnimations(const SteppedAnimations &) = delete;
    SteppedAnimations &operator=(const SteppedAnimations &) = delete;

    // Moves animation time on in frames of at most one sixtieth of a second, as a display would, so that every
    // animation passes through the moments in between. Animations started just before count from their start.
    void step(std::chrono::milliseconds by)
    {
        // Qt registers a started animation from the event queue.
        QCoreApplication::sendPostedEvents();
        qint64 left = by.count();
        while (left > 0) {
            const qint64 frame = std::min<qint64>(left, 16);
            m_elapsed += frame;
            left -= frame;
            advance();
        }
    }

    qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
    QVariantAnimation m_keepAlive;
};

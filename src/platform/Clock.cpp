/*
 * Provides the system clock's timers, backed by QTimer, and a one-time delayed call that works
 * with any clock because it obtains its timer through createTimer().
 */
#include "Clock.h"

#include <QTimer>

namespace {

class SystemTimer : public Timer
{
public:
    SystemTimer()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
    }

    void start(std::chrono::milliseconds interval) override
    {
        // Read at each start, so a changed single-shot setting applies from the next start.
        m_timer.setSingleShot(isSingleShot());
        m_timer.start(interval);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<Timer> SystemClock::createTimer()
{
    return std::make_unique<SystemTimer>();
}

void Clock::singleShot(std::chrono::milliseconds interval, QObject *context, std::function<void()> action)
{
    // The timer belongs to the context, so it dies with it and the action never runs late.
    Timer *timer = createTimer().release();
    timer->setParent(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &Timer::timeout, context, [timer, action = std::move(action)] {
        // Deletion is deferred because this runs inside the timer's own signal.
        timer->deleteLater();
        action();
    });
    timer->start(interval);
}

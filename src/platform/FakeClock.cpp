/*
 * Each timer holds a due moment taken from the clock's own time, and advanceTo() keeps firing the
 * earliest one due until none is left. The clock holds weak pointers, so a timer's owner may
 * delete it while the clock lives on. A timer started in a timeout handler counts from that
 * timeout's moment.
 */
#include "FakeClock.h"

class FakeTimer : public Timer
{
public:
    explicit FakeTimer(FakeClock *clock)
        : m_clock(clock)
    {}

    void start(std::chrono::milliseconds interval) override
    {
        m_interval = interval;
        m_due = m_clock->m_now.addMSecs(interval.count());
        // Of two timers due at the same moment, the one started first fires first.
        m_sequence = ++s_sequence;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    QDateTime due() const { return m_due; }
    quint64 sequence() const { return m_sequence; }

    void fire()
    {
        // The state is settled before the signal, so a handler's own stop() or start() stands. A
        // repeating interval of 0 becomes 1 ms, or advanceTo() would find the timer due forever.
        if (isSingleShot())
            m_active = false;
        else
            start(std::max(m_interval, std::chrono::milliseconds(1)));
        Q_EMIT timeout();
    }

private:
    FakeClock *m_clock;
    std::chrono::milliseconds m_interval{0};
    QDateTime m_due;
    quint64 m_sequence = 0;
    bool m_active = false;
    static inline quint64 s_sequence = 0;
};

FakeClock::FakeClock(QDateTime start)
    : m_now(std::move(start))
{}

FakeClock::~FakeClock() = default;

std::unique_ptr<Timer> FakeClock::createTimer()
{
    auto timer = std::make_unique<FakeTimer>(this);
    m_timers.append(timer.get());
    return timer;
}

void FakeClock::advance(std::chrono::milliseconds by)
{
    advanceTo(m_now.addMSecs(by.count()));
}

void FakeClock::advanceTo(const QDateTime &moment)
{
    // The search begins again after each timeout, as a handler may start, stop or delete timers. A
    // 10 ms repeating timer advanced by 25 ms fires at 10 and 20, and the clock ends at 25.
    for (;;) {
        m_timers.removeAll(nullptr);
        FakeTimer *next = nullptr;
        for (const auto &timer : std::as_const(m_timers)) {
            auto *fake = static_cast<FakeTimer *>(timer.data());
            if (!fake || !fake->isActive() || fake->due() > moment)
                continue;
            if (!next || fake->due() < next->due() ||
                (fake->due() == next->due() && fake->sequence() < next->sequence()))
                next = fake;
        }
        if (!next)
            break;
        // setNow() may have jumped past a due moment; the late timer then fires without turning
        // time back.
        if (next->due() > m_now)
            m_now = next->due();
        ++m_fired;
        next->fire();
    }
    if (moment > m_now)
        m_now = moment;
}

int FakeClock::activeTimers() const
{
    int count = 0;
    for (const auto &timer : m_timers)
        count += timer && timer->isActive() ? 1 : 0;
    return count;
}

#pragma once

#include "Clock.h"

#include <QList>
#include <QPointer>

// A clock that moves only when told. advance() fires every due timer in time order, moving now()
// to each timer's moment before it fires, so debounces, periodic checks and midnights run
// without sleeping.
class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC));
    ~FakeClock() override;

    QDateTime now() const override { return m_now; }
    std::unique_ptr<Timer> createTimer() override;

    void advance(std::chrono::milliseconds by);
    void advanceTo(const QDateTime &moment);
    void setNow(const QDateTime &moment) { m_now = moment; }
    // Timers that are running now.
    int activeTimers() const;
    // Timeouts fired so far, by every timer of this clock.
    int firedTimeouts() const { return m_fired; }

private:
    friend class FakeTimer;
    QDateTime m_now;
    QList<QPointer<Timer>> m_timers;
    int m_fired = 0;
};

#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class Defaults;
class Timer;

// The self-lock of the blocks: an end time stored in the settings. Until the launch agent that keeps it
// in force lands, this stores, restores and ends the lock; nothing guards against removal yet.
class Lock : public QObject
{
    Q_OBJECT

public:
    Lock(Defaults &defaults, Clock &clock, QObject *parent = nullptr);
    ~Lock() override;

    // Run when the lock starts or ends.
    std::function<void()> onChange;

    // The stored end when it lies in the future.
    std::optional<QDateTime> until() const;
    bool isLocked() const { return until().has_value(); }

    // Locks until now plus the seconds, schedules the end and runs onChange.
    void lock(double seconds);
    // At launch: schedules the end of a lock still ahead, or clears an expired one.
    void resume();

private:
    void schedule(const QDateTime &end);
    void ended();

    Defaults &m_defaults;
    Clock &m_clock;
    std::unique_ptr<Timer> m_endTimer;
};

#pragma once

#include <QDateTime>
#include <QObject>

#include <memory>
#include <optional>

class Clock;
class Defaults;
class EssenceLedger;
class LockAgent;
class Timer;

// The self-lock of the blocks: a promise that they stay on until a chosen time. The end is stored under
// "lockUntil"; while it lies ahead the shell refuses every unblock and quitting, and the user agent restarts
// the application if it is closed. At the end the lock clears itself and credits essence once for the end.
class Lock : public QObject
{
    Q_OBJECT

public:
    Lock(Defaults &defaults, Clock &clock, EssenceLedger &essence, LockAgent &agent, QObject *parent = nullptr);
    ~Lock() override;

    // The stored end when it lies in the future; read afresh every time.
    std::optional<QDateTime> until() const;
    bool isLocked() const { return until().has_value(); }

    // Locks until now plus the seconds, replacing any lock in force. False when the agent that reopens the app
    // could not be set up (no user service manager): the lock then holds only while the app runs.
    bool lock(double seconds);
    // At launch: re-arms a lock still ahead, or clears the traces of one that has passed (crediting nothing).
    void resume();

    // The key that makes the essence for keeping the lock to this end count once.
    static QString onceKey(const QDateTime &end);

Q_SIGNALS:
    // The lock started or ended.
    void changed();

private:
    void scheduleEnd(const QDateTime &end);
    void ended(const QDateTime &end);
    void clearTraces();

    Defaults &m_defaults;
    Clock &m_clock;
    EssenceLedger &m_essence;
    LockAgent &m_agent;
    std::unique_ptr<Timer> m_endTimer;
};

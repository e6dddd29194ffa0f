/*
 * Keeps a timed promise as one stored end date, with a timer inside the running program and an
 * agent outside it. Starting a lock stores the date, installs the agent and arms the timer, while
 * a launch goes through resume to pick the same state up again. Whether a lock holds is judged
 * from the stored date against the clock, not from the timer.
 */
#include "Lock.h"

#include "Clock.h"
#include "Defaults.h"
#include "EssenceLedger.h"
#include "LockAgent.h"
#include "Log.h"

#include <chrono>

namespace {
const QString untilKey = QStringLiteral("lockUntil");
} // namespace

Lock::Lock(Defaults &defaults, Clock &clock, EssenceLedger &essence, LockAgent &agent, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_essence(essence)
    , m_agent(agent)
{}

Lock::~Lock() = default;

std::optional<QDateTime> Lock::until() const
{
    const std::optional<QDateTime> end = m_defaults.date(untilKey);
    if (end && *end > m_clock.now())
        return end;
    return std::nullopt;
}

QString Lock::onceKey(const QDateTime &end)
{
    return QStringLiteral("lock:") + QString::number(end.toSecsSinceEpoch());
}

void Lock::lock(double seconds)
{
    const QDateTime end = m_clock.now().addMSecs(qint64(seconds * 1000));
    m_defaults.setDate(untilKey, end);
    if (!m_agent.install(end))
        Log::write(QStringLiteral("lock agent install failed"));
    // Making the program itself undeletable needs root here; the agent and the refusals hold the lock.
    Log::write(QStringLiteral("lock app flag skipped"));
    scheduleEnd(end);
    Log::write(QStringLiteral("lock on minutes=") + QString::number(qint64(seconds / 60)));
    Q_EMIT changed();
}

void Lock::resume()
{
    if (const std::optional<QDateTime> end = until()) {
        scheduleEnd(*end);
        return;
    }
    clearTraces();
}

void Lock::scheduleEnd(const QDateTime &end)
{
    // Replacing the timer destroys the one of an earlier lock, so a superseded end can't fire and
    // earn essence.
    m_endTimer = m_clock.createTimer();
    m_endTimer->setSingleShot(true);
    connect(m_endTimer.get(), &Timer::timeout, this, [this, end] { ended(end); });
    // An end 200 ms away, or already behind, waits 1000 ms, so the interval is never zero or
    // negative.
    m_endTimer->start(std::chrono::milliseconds(qMax<qint64>(1000, m_clock.now().msecsTo(end))));
}

void Lock::ended(const QDateTime &end)
{
    // The date goes before changed is emitted, so listeners that ask again find no lock.
    clearTraces();
    Log::write(QStringLiteral("lock ended"));
    m_essence.earn(EssenceLedger::Kind::wisdomLock, QStringLiteral("Kept a block lock to the end"), onceKey(end));
    Q_EMIT changed();
}

void Lock::clearTraces()
{
    m_defaults.remove(untilKey);
    m_agent.remove();
}

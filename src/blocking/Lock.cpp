#include "Lock.h"

#include "Clock.h"
#include "Defaults.h"

#include <chrono>

namespace {
const QString untilKey = QStringLiteral("lockedUntil");
}

Lock::Lock(Defaults &defaults, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
{}

Lock::~Lock() = default;

std::optional<QDateTime> Lock::until() const
{
    const std::optional<QDateTime> end = m_defaults.date(untilKey);
    if (end && *end > m_clock.now())
        return end;
    return std::nullopt;
}

void Lock::lock(double seconds)
{
    const QDateTime end = m_clock.now().addMSecs(qint64(seconds * 1000));
    m_defaults.setDate(untilKey, end);
    schedule(end);
    if (onChange)
        onChange();
}

void Lock::resume()
{
    if (const std::optional<QDateTime> end = until())
        schedule(*end);
    else
        m_defaults.remove(untilKey);
}

void Lock::schedule(const QDateTime &end)
{
    m_endTimer = m_clock.createTimer();
    connect(m_endTimer.get(), &Timer::timeout, this, &Lock::ended);
    m_endTimer->start(std::chrono::milliseconds(qMax<qint64>(0, m_clock.now().msecsTo(end))));
}

void Lock::ended()
{
    m_defaults.remove(untilKey);
    if (onChange)
        onChange();
}

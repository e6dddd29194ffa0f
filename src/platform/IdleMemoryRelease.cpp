/*
 * One timer carries the whole wait: request() starts it with the full quiet time, and its timeout
 * calls the stored release function.
 */
#include "IdleMemoryRelease.h"

#include "Clock.h"

#include <malloc.h>

IdleMemoryRelease::IdleMemoryRelease(Clock &clock, std::chrono::milliseconds quiet, std::function<void()> release,
                                     QObject *parent)
    : QObject(parent)
    , m_quiet(quiet)
    , m_release(release ? std::move(release) : std::function<void()>(&IdleMemoryRelease::trimAllocator))
    , m_timer(clock.createTimer())
{
    // A repeating timer would release again after every quiet interval, with no new work.
    m_timer->setSingleShot(true);
    connect(m_timer.get(), &Timer::timeout, this, [this] { m_release(); });
}

IdleMemoryRelease::~IdleMemoryRelease() = default;

void IdleMemoryRelease::request()
{
    m_timer->start(m_quiet);
}

void IdleMemoryRelease::trimAllocator()
{
    // Zero asks for no spare room to be kept at the heap's top.
    malloc_trim(0);
}

#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

class Clock;
class Timer;

// Gives the memory the program has freed back to the system once things have been quiet for a while after a burst of
// work (the start, a look, pages shown and left). The allocator keeps freed memory for its next use otherwise, and a
// program resident all day would go on holding its busiest moment's memory. Each request restarts the wait, so a run
// of them releases once; nothing ticks between bursts.
class IdleMemoryRelease : public QObject
{
    Q_OBJECT

public:
    // release gives the memory back; the allocator's own trim when none is given.
    IdleMemoryRelease(Clock &clock, std::chrono::milliseconds quiet, std::function<void()> release = {},
                      QObject *parent = nullptr);
    ~IdleMemoryRelease() override;

    // Work has just been done: the memory goes back once `quiet` has passed without another request.
    void request();

    // The allocator's trim of every arena: free pages are handed back, the heap's top and its middle alike.
    static void trimAllocator();

private:
    std::chrono::milliseconds m_quiet;
    std::function<void()> m_release;
    std::unique_ptr<Timer> m_timer;
};

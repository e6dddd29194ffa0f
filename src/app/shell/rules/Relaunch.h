#pragma once

#include <functional>

class AlertPresenter;
class Lock;
class SingleInstance;

// Ends this instance in favour of a new one, so that a new interface language takes hold. Refused with the
// lock's alert while the self-lock runs, unless the system itself is quitting. What the new instance reads is
// saved first and the guard released, so that the new instance starts from the newest data and becomes the
// running one; only once it has started does this one run its last saves and end. When it cannot start, this
// instance goes on whole: it takes the guard back, keeps its last saves for the real quit and tells the user.
class Relaunch
{
public:
    struct Seams
    {
        Lock &lock;
        std::function<bool()> systemIsQuitting;
        // Saves what the new instance will read, ending nothing; may run again later.
        std::function<void()> saveNow;
        // Starts the new instance; whether it started.
        std::function<bool()> startNewInstance;
        SingleInstance &instance;
        // The last saves, which run once per process.
        std::function<void()> lastSaves;
        // Ends the event loop.
        std::function<void()> exit;
        AlertPresenter &alerts;
    };

    explicit Relaunch(Seams seams);

    // True when this instance is ending.
    bool run();

    // Starts this program again, detached, without arguments.
    static bool startThisProgram();

private:
    Seams m_seams;
};

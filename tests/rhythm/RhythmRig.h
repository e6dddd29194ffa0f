#pragma once

#include "DayRhythm.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeWakeEvents.h"
#include "LiveIsland.h"
#include "MemoryDefaults.h"
#include "TempHome.h"
#include "TodayStore.h"

#include <QDateTime>

// A day store in settings in memory on a fake clock, with the live island and a wake source on demand.
struct DayStoreRig
{
    explicit DayStoreRig(const QDateTime &start)
        : clock(start)
    {}

    TempHome home;
    MemoryDefaults defaults;
    FakeClock clock;
    EssenceLedger essence{defaults, clock};
    TodayStore today{defaults, clock, home.paths(), essence};
    LiveIsland island{clock};
    FakeWakeEvents wake;
};

// The same with the daily rhythm over it: no launch arguments, never in a call, onboarded when the test says so.
struct RhythmRig : DayStoreRig
{
    using DayStoreRig::DayStoreRig;

    bool onboarded = false;
    DayRhythm rhythm{{clock, defaults, today, island, wake, {}, [this] { return onboarded; }}, {}};
};

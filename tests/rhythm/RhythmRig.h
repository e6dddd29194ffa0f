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
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

// A day store in settings in memory on a fake clock, with the live island and a wake source on demand. Days given at
// the start are the stored records the store loads.
struct DayStoreRig
{
    explicit DayStoreRig(const QDateTime &start, const QMap<QString, TodayDay> &days = {})
        : clock(start)
        , stored(store(defaults, days))
    {}

    static bool store(MemoryDefaults &defaults, const QMap<QString, TodayDay> &days)
    {
        QJsonObject object;
        for (auto it = days.constBegin(); it != days.constEnd(); ++it)
            object.insert(it.key(), it.value().toJson());
        if (!object.isEmpty())
            defaults.setData(QStringLiteral("todayDays"), QJsonDocument(object).toJson());
        return true;
    }

    TempHome home;
    MemoryDefaults defaults;
    FakeClock clock;
    bool stored;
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

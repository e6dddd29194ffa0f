#pragma once

#include "DayPictureModel.h"

#include "Celebrations.h"
#include "DayRhythm.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeWakeEvents.h"
#include "KeptDays.h"
#include "LevelBadgeModel.h"
#include "LiveIsland.h"
#include "MemoryDefaults.h"
#include "PrayerStore.h"
#include "RankPresenter.h"
#include "StatPresenter.h"
#include "TempHome.h"
#include "TodayStore.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

// The day picture's model over a day store in memory on a fake clock in local time, with the rhythm, prayers, kept
// days, celebrations and the stat and rank presenters it reads and raises. Days given at the start are the stored
// records the store loads.
struct DayPictureRig
{
    explicit DayPictureRig(const QDateTime &start, const QMap<QString, TodayDay> &days = {})
        : clock(start)
        , stored(store(defaults, days))
    {}

    static QDateTime local(int hour, int minute = 0)
    {
        return QDateTime(QDate(2025, 6, 30), QTime(hour, minute), Qt::LocalTime);
    }
    static QString todayKey() { return QStringLiteral("2025-06-30"); }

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
    DayRhythm rhythm{{clock, defaults, today, island, wake, {}, [] { return true; }}, {}};
    PrayerStore prayers{defaults, clock, today, essence};
    KeptDays kept{defaults, clock, today};
    Celebrations celebrations{defaults, clock};
    StatPresenter stats;
    RankPresenter ranks;
    LevelBadgeModel badge{essence, defaults, ranks};
    DayPictureModel picture{{today, essence, rhythm, prayers, kept, celebrations, stats, badge, defaults, clock}};
};

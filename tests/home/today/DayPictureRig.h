#pragma once

#include "DayPictureModel.h"

#include "../../rhythm/RhythmRig.h"

#include "Celebrations.h"
#include "KeptDays.h"
#include "LevelBadgeModel.h"
#include "PrayerStore.h"
#include "RankPresenter.h"
#include "StatPresenter.h"

#include <QDateTime>

// The day picture's model over the rhythm's rig in local time, with the prayers, kept days, celebrations and the stat
// and rank presenters it reads and raises.
struct DayPictureRig : RhythmRig
{
    using RhythmRig::RhythmRig;

    static QDateTime local(int hour, int minute = 0)
    {
        return QDateTime(QDate(2025, 6, 30), QTime(hour, minute), Qt::LocalTime);
    }
    static QString todayKey() { return QStringLiteral("2025-06-30"); }

    PrayerStore prayers{defaults, clock, today, essence};
    KeptDays kept{defaults, clock, today};
    Celebrations celebrations{defaults, clock};
    StatPresenter stats;
    RankPresenter ranks;
    LevelBadgeModel badge{essence, defaults, ranks};
    DayPictureModel picture{{today, essence, rhythm, prayers, kept, celebrations, stats, badge, defaults, clock}};
};

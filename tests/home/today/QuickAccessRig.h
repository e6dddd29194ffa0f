/*
 * Puts the quick-access tile model over a day store that already holds today's record. seeded()
 * has to run in the initialiser list, since the habits and the model bind to the store it returns.
 * A go-to request raised on events opens the palette, so a test can follow a tile through to its
 * effect.
 */
#pragma once

#include "BoardStore.h"
#include "DailyHabits.h"
#include "GoToPalette.h"
#include "GuideStore.h"
#include "HabitStore.h"
#include "HomeEvents.h"
#include "Navigation.h"
#include "QuickAccessModel.h"
#include "RequestAuthoriser.h"
#include "Vellmoras.h"

#include "../../day/DayFixture.h"
#include "../NoGoToActions.h"

#include <QNetworkAccessManager>

// The quick-access tiles over real stores in memory, with today's record seeded before the day store opens.
struct QuickAccessRig
{
    explicit QuickAccessRig(const QDateTime &now, const TodayDay &today = {})
        : day(now)
        , store(seeded(day, today))
    {
        // As the home window does.
        QObject::connect(&events, &HomeEvents::openGoTo, &palette, [this] { palette.setOpen(true); });
    }

    static TodayStore &seeded(DayFixture &day, const TodayDay &today)
    {
        // Today's record is written even when the caller gives none, as a default TodayDay.
        day.storeDays({{TodayStore::dayKey(day.clock.now()), today}});
        return day.open();
    }

    // Call it once per rig: the ids start at H0 each time.
    void addHabits(int count, int done) { addDailyHabits(habits, count, done); }

    DayFixture day;
    TodayStore &store;
    HabitStore habits{day.defaults, day.clock, store, *day.essence};
    BoardStore board{day.defaults, day.clock};
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    GuideStore guides{{day.defaults, day.clock, network, authoriser, board, QUrl(), QString()}};
    // A constant draw keeps whatever is picked by chance the same in every run.
    Vellmoras vellmoras{day.defaults, [] { return 0.0; }};
    Navigation navigation{day.defaults};
    NoGoToActions actions;
    GoToPalette palette{navigation, actions};
    HomeEvents events;
    QuickAccessModel model{{store, habits, guides, board, vellmoras, events, day.defaults}};
};

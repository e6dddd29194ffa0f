#pragma once

#include "BoardStore.h"
#include "GoToActions.h"
#include "GoToPalette.h"
#include "GuideStore.h"
#include "HabitStore.h"
#include "Navigation.h"
#include "QuickAccessModel.h"
#include "RequestAuthoriser.h"
#include "Vellmoras.h"

#include "../../day/DayFixture.h"

#include <QNetworkAccessManager>

// The quick-access tiles over real stores in memory, with today's record seeded before the day store opens.
struct QuickAccessRig
{
    struct NoActions : GoToActions
    {
        void rudizOv() override {}
        void setIntention() override {}
        void closeDay() override {}
        void callVellmora() override {}
        void lookAtScreen() override {}
        void showRank() override {}
    };

    explicit QuickAccessRig(const QDateTime &now, const TodayDay &today = {})
        : day(now)
        , store(seeded(day, today))
    {}

    static TodayStore &seeded(DayFixture &day, const TodayDay &today)
    {
        day.storeDays({{TodayStore::dayKey(day.clock.now()), today}});
        return day.open();
    }

    // Adds habits due every day, the first `done` of them done today.
    void addHabits(int count, int done)
    {
        for (int i = 0; i < count; ++i) {
            Habit habit;
            habit.id = QStringLiteral("H%1").arg(i);
            habit.name = QStringLiteral("Habit %1").arg(i);
            habits.add(habit);
            if (i < done)
                habits.tap(habit);
        }
    }

    DayFixture day;
    TodayStore &store;
    HabitStore habits{day.defaults, day.clock, store, *day.essence};
    BoardStore board{day.defaults, day.clock};
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    GuideStore guides{{day.defaults, day.clock, network, authoriser, board, QUrl(), QString()}};
    Vellmoras vellmoras{day.defaults, [] { return 0.0; }};
    Navigation navigation{day.defaults};
    NoActions actions;
    GoToPalette palette{navigation, actions};
    QuickAccessModel model{{store, habits, guides, board, vellmoras, palette, day.defaults}};
};

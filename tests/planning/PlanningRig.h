#pragma once

#include "../day/DayFixture.h"
#include "AppModel.h"
#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "DayPlanner.h"
#include "FakeCalendarBackend.h"
#include "LookActions.h"
#include "PlanBarModel.h"
#include "PlanClient.h"
#include "PlanDaySheetModel.h"
#include "RecordingSpeech.h"
#include "SignedInServer.h"

#include <QStringList>

// Counts the Rudiz Ov check-ins the views start.
struct LookProbe : LookActions
{
    void ask() override {}
    void firstQuibra() override {}
    void rudizOv() override { ++rudizOvs; }
    void startVoiceMode() override {}
    int rudizOvs = 0;
};

// Planning's views over a day store, a plan client on a fake server and calendars in memory with access allowed, at
// 10:05 on a Monday.
struct PlanningRig : SignedInServer
{
    struct Talk
    {
        QString title;
        QStringList facts;
        QString ask;
    };

    PlanningRig()
        : today(day.open())
    {
        defaults.setBoolean(CalendarPermission::key, true);
        backend.calendars = {{QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("Personal")}};
        backend.defaultId = QStringLiteral("home");
        model.install({.look = &look, .speech = &speech});
    }

    // Today's three tasks, "" for an empty one.
    void setTasks(const QStringList &texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            today.setTask(i, texts.at(i));
    }
    // A goal with these steps, the done ones given by index.
    void addGoal(const QString &title, const QStringList &steps, const QList<int> &done = {})
    {
        today.addGoal(title, QStringLiteral("why"), QString());
        const QString id = today.goals().last().id;
        today.setSteps(id, steps);
        for (int index : done)
            today.toggleStep(id, index);
    }

    DayFixture day{DayFixture::localTime(2026, 3, 2, 10, 5)};
    TodayStore &today;
    FakeCalendarBackend backend;
    CalendarPermission access{defaults, alerts, backend};
    CalendarScheduler scheduler{backend, access, defaults};
    DayPlanner planner{backend, scheduler, access, day.clock};
    PlanClient plans{network, clock, consent, authoriser};
    AppModel model{defaults, server.url()};
    LookProbe look;
    RecordingSpeech speech;
    QList<Talk> talks;
    PlanDaySheetModel sheet{today, planner};
    PlanBarModel bar{{today, plans, model, day.clock, sheet,
                      [this](const QString &title, const QStringList &facts, const QString &ask) {
                          talks.append({title, facts, ask});
                      }}};
};

#pragma once

#include "NextStepCardModel.h"

#include "../../day/DayFixture.h"
#include "AppModel.h"
#include "LiveIsland.h"
#include "PlanClient.h"
#include "SignedInServer.h"

#include <QJsonArray>

// The next-step card over a day store whose today is given, its goals, an island with nowhere to show and a plan
// client on a fake server.
struct NextStepCardRig : SignedInServer
{
    explicit NextStepCardRig(const QDateTime &now, const QMap<QString, TodayDay> &days = {},
                             const QList<TodayGoal> &goals = {})
        : day(now)
    {
        day.storeDays(days);
        QJsonArray array;
        for (const TodayGoal &g : goals)
            array.append(g.toJson());
        day.storeJson(QStringLiteral("todayGoals"), array);
        day.open();
        card = std::make_unique<NextStepCardModel>(
            NextStepCardModel::Services{*day.store, day.defaults, *day.essence, island, plans, model, day.clock});
    }
    // A rig whose today is the given record.
    static std::unique_ptr<NextStepCardRig> on(const QDateTime &now, const TodayDay &today,
                                               const QList<TodayGoal> &goals = {})
    {
        return std::make_unique<NextStepCardRig>(now, QMap<QString, TodayDay>{{TodayStore::dayKey(now), today}}, goals);
    }

    DayFixture day;
    LiveIsland island{day.clock};
    PlanClient plans{network, clock, consent, authoriser};
    AppModel model{defaults, server.url()};
    std::unique_ptr<NextStepCardModel> card;
};

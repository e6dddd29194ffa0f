/*
 * Builds the best-self card model on a day store whose settings are written before it opens.
 * Construction order does the work: the day fixture comes first, seeded() fills its settings and
 * opens the store, and the later members bind to that store, those settings and that clock as they
 * are declared. What the card asks of the panels ends in two counters that a test can read.
 */
#pragma once

#include "AIConsent.h"
#include "BestSelfCardModel.h"
#include "DayPanels.h"
#include "DharmaStore.h"
#include "DailyHabits.h"
#include "HabitStore.h"
#include "RecordingBrowserOpener.h"
#include "RecordingPasteboard.h"
#include "RequestAuthoriser.h"
#include "ScriptedAlertPresenter.h"
#include "StatPresenter.h"
#include "YouStore.h"

#include "../../day/DayFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>

// The dawn and evening panels, counting the requests.
struct FakeDayPanels : DayPanels
{
    void presentDawn() override { ++dawn; }
    void presentEvening() override { ++evening; }
    int dawn = 0;
    int evening = 0;
};

// The best-self card over real stores in memory. What the stores read at their start (the day records, a stored
// dharma statement, the vision pictures) is seeded first.
struct BestSelfRig
{
    struct Seed
    {
        QMap<int, TodayDay> days; // by days before today
        std::optional<QString> statement;
        QList<VisionStore::Item> pictures;
    };

    explicit BestSelfRig(const Seed &seed = {}, const QDateTime &now = DayFixture::localTime(2026, 3, 4, 10, 0))
        : day(now)
        , store(seeded(day, seed))
    {}

    static TodayStore &seeded(DayFixture &day, const Seed &seed)
    {
        QMap<QString, TodayDay> days;
        // Keys count backwards from the fixture's clock: at the default time, key 0 is 4 March
        // 2026 and key 3 becomes 1 March.
        for (auto it = seed.days.constBegin(); it != seed.days.constEnd(); ++it)
            days.insert(TodayStore::dayKey(day.clock.now().addDays(-it.key())), it.value());
        day.storeDays(days);
        // Without a statement the key is not written at all, which differs from storing an empty
        // one.
        if (seed.statement)
            day.storeJson(DharmaStore::key, QJsonObject{{QStringLiteral("statement"), *seed.statement},
                                                        {QStringLiteral("drafts"), QJsonArray()}});
        if (!seed.pictures.isEmpty())
            day.storeJson(VisionStore::key, VisionStore::toJson(seed.pictures));
        return day.open();
    }

    // Ids start at H0 on each call, so a second call adds the same ids again. With count 3 and
    // done 1, H0 is tapped and H1 and H2 are left.
    void addHabits(int count, int done) { addDailyHabits(habits, count, done); }

    DayFixture day;
    TodayStore &store;
    HabitStore habits{day.defaults, day.clock, store, *day.essence};
    RecordingPasteboard pasteboard;
    RecordingBrowserOpener opener;
    YouStore you{day.defaults, day.clock, pasteboard, opener};
    DharmaStore dharma{day.defaults, day.clock, store, QStringLiteral("en")};
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    ScriptedAlertPresenter alerts;
    AIConsent consent{day.defaults, alerts};
    // Read once from the open store and handed to both vision and images, so it has to be declared
    // before them.
    QString folder = store.visionFolder();
    VisionStore vision{{day.defaults, day.clock, network, authoriser, consent, folder, QUrl(), {}}};
    VisionImages images{folder};
    FakeDayPanels panels;
    StatPresenter stats;
    BestSelfCardModel model{{store, habits, you, dharma, vision, images, panels, stats, day.defaults}};
};

/*
 * Builds the object graph behind the Today page in one struct, so that a bench supplies just the
 * rig and four stores. The stores feed the card models, the layout feeds the board, and shared
 * services such as consent, network and calendar sit between them. A bench makes this struct
 * first, builds its page model from the layout, wisdom, stats and journal in it, and then calls
 * parts() to gather what the page shows.
 */
#pragma once

#include "AIConsent.h"
#include "AccountabilityStore.h"
#include "AliveCardModel.h"
#include "AppModel.h"
#include "AuthenticityCardModel.h"
#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "ChatClient.h"
#include "ChatContext.h"
#include "ChatStore.h"
#include "EssenceCardModel.h"
#include "EssenceLedger.h"
#include "FakeCalendarBackend.h"
#include "GratitudeCardModel.h"
#include "KeptDays.h"
#include "LiveIsland.h"
#include "MemoryKeychain.h"
#include "MomentumCardModel.h"
#include "NextStepCardModel.h"
#include "PageBenchRig.h"
#include "PlanClient.h"
#include "PrayerStore.h"
#include "Prayers.h"
#include "QuietJournal.h"
#include "RequestAuthoriser.h"
#include "Scheduling.h"
#include "ScriptedAlertPresenter.h"
#include "SlippingCardModel.h"
#include "SpaneCardModel.h"
#include "StatPresenter.h"
#include "TasksCardModel.h"
#include "TodayLayout.h"
#include "TodayPageParts.h"
#include "TodayPrayerCardModel.h"
#include "TodayStore.h"
#include "WidgetBoard.h"
#include "Wisdom.h"
#include "ZovozCardModel.h"

#include <QNetworkAccessManager>
#include <QUrl>

// The Today page's layout, board and the models of its twelve cards over a day store, as the composition root makes
// them: the next step's plan client on a closed port, the tasks' calendar a fake one, the slipping card's
// conversations an empty vault in the rig's temporary home.
struct TodayBenchCards
{
    // Members are initialised in the order of their declarations below, whatever the order of this
    // list. One that is passed to another must therefore be declared above it: alerts before
    // consent, consent before plans, chat before slipping. Those missing from the list, such as
    // journal and keychain, are default constructed.
    TodayBenchCards(PageBenchRig &rig, TodayStore &days, EssenceLedger &essence, KeptDays &kept,
                    AccountabilityStore &commitments)
        : layout(rig.defaults)
        , board(layout)
        , wisdom(rig.defaults, rig.clock)
        , authenticity(days)
        , momentum(days)
        , prayers(rig.defaults, rig.clock)
        , prayerStore(rig.defaults, rig.clock, days, essence)
        , prayer({prayers, prayerStore, rig.defaults, rig.clock})
        , consent(rig.defaults, alerts)
        , plans(network, rig.clock, consent, authoriser)
        , model(rig.defaults, QUrl(QStringLiteral("http://127.0.0.1:9")))
        , island(rig.clock)
        , nextStep({days, rig.defaults, essence, island, plans, model, rig.clock})
        , access(rig.defaults, alerts, calendars)
        , scheduler(calendars, access, rig.defaults)
        , scheduling({scheduler, rig.clock, QStringLiteral("en_US")})
        , tasks(days, scheduling)
        , alive(days)
        , gratitude(days)
        , zovoz(days)
        , inner(days)
        , essenceCard(essence)
        , chatClient(network, rig.clock, authoriser, QUrl(QStringLiteral("http://127.0.0.1:9")))
        , chat({rig.defaults, rig.clock, keychain, rig.home.paths().appData(), consent, context, chatClient})
        , slipping({days, commitments, kept, rig.clock, wisdom, chat, rig.defaults})
    {}

    // The page's parts with this page model.
    TodayPageParts::Parts parts(TodayPageModel &page)
    {
        // The braces fill Parts by position, so this sequence follows Parts and not the
        // declarations below.
        return {page,  nextStep,    tasks,    alive,  gratitude, zovoz, authenticity,
                inner, essenceCard, momentum, prayer, slipping,  board};
    }

    TodayLayout layout;
    WidgetBoard board;
    Wisdom wisdom;
    // No card model here takes stats or journal; they are for the page model that the bench
    // builds.
    StatPresenter stats;
    QuietJournal journal;
    AuthenticityCardModel authenticity;
    MomentumCardModel momentum;
    Prayers prayers;
    PrayerStore prayerStore;
    TodayPrayerCardModel prayer;
    // One presenter serves both consent and access, so it stands above the two.
    ScriptedAlertPresenter alerts;
    AIConsent consent;
    // Shared, like authoriser, by plans and chatClient.
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    PlanClient plans;
    AppModel model;
    LiveIsland island;
    NextStepCardModel nextStep;
    // The permission and the scheduler get the same backend, so both work on one calendar.
    FakeCalendarBackend calendars;
    CalendarPermission access;
    CalendarScheduler scheduler;
    Scheduling scheduling;
    TasksCardModel tasks;
    AliveCardModel alive;
    GratitudeCardModel gratitude;
    ZovozCardModel zovoz;
    SpaneCardModel inner;
    EssenceCardModel essenceCard;
    MemoryKeychain keychain;
    ChatContext context;
    // Uses the same closed loopback port as model, so a chat request is refused on this machine.
    ChatClient chatClient;
    ChatStore chat;
    // Built from chat, wisdom and the stores, so it comes last; destruction runs in reverse and
    // takes it down before them.
    SlippingCardModel slipping;
};

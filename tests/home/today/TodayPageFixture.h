/*
 * Assembles the Today page with its cards over one shared day. The journal fixture is the root:
 * its store, settings and clock are passed to nearly everything here, so a change made through one
 * model lands in the store the others read. Members are initialised in declaration order, each
 * after those it is given. Two things wait for the constructor body: the slipping card, which
 * needs the opened chat store, and the parts that gather the cards for the page.
 */
#pragma once

#include "../../companion/ChatFixture.h"
#include "JournalFixture.h"

#include "AIConsent.h"
#include "AccountabilityStore.h"
#include "AliveCardModel.h"
#include "AppModel.h"
#include "AuthenticityCardModel.h"
#include "BestSelfCardModel.h"
#include "BoardStore.h"
#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "Celebrations.h"
#include "DayPictureModel.h"
#include "DayRhythm.h"
#include "DharmaStore.h"
#include "EssenceCardModel.h"
#include "FakeCalendarBackend.h"
#include "FakeWakeEvents.h"
#include "GratitudeCardModel.h"
#include "GuideStore.h"
#include "HabitStore.h"
#include "HomeEvents.h"
#include "KeptDays.h"
#include "LevelBadgeModel.h"
#include "LiveIsland.h"
#include "MomentumCardModel.h"
#include "NextStepCardModel.h"
#include "PlanClient.h"
#include "PrayerStore.h"
#include "Prayers.h"
#include "QuickAccessModel.h"
#include "RankPresenter.h"
#include "RecordingBrowserOpener.h"
#include "RecordingPasteboard.h"
#include "Scheduling.h"
#include "ScriptedAlertPresenter.h"
#include "SlippingCardModel.h"
#include "SpaneCardModel.h"
#include "StatPresenter.h"
#include "TasksCardModel.h"
#include "TodayLayout.h"
#include "TodayPageModel.h"
#include "TodayPageParts.h"
#include "TodayPrayerCardModel.h"
#include "Vellmoras.h"
#include "VisionImages.h"
#include "VisionStore.h"
#include "WidgetBoard.h"
#include "Wisdom.h"
#include "YouStore.h"
#include "ZovozCardModel.h"

#include <QTemporaryFile>

// The Today page over a day store at a moment of the day: its layout, a line of the day from three lines, the
// streak presenter, the journal card of the journal fixture, and the cards it places (the next step's plan client on
// a closed port, the tasks' calendar a fake one, the slipping card's conversations in a store of their own).
struct TodayPageFixture
{
    explicit TodayPageFixture(const QDateTime &now, const QString &localeName = QStringLiteral("en_US"))
        : localeName(localeName)
    {
        // The member initialisers have already run with the journal fixture's clock at 9:00 on 4
        // March 2026, and the store was opened then. For a test set at 20:00 that day, the models
        // are built first and the clock then jumps eleven hours.
        journal.day.clock.setNow(now);
        // Must come before the slipping card is made, which dereferences chat.store.
        chat.open();
        slipping = std::make_unique<SlippingCardModel>(SlippingCardModel::Parts{
            *journal.day.store, commitments, kept, journal.day.clock, wisdom, *chat.store, journal.day.defaults});
        // Comes last because it dereferences slipping, which is null until the statement above.
        parts = std::make_unique<TodayPageParts>(
            TodayPageParts::Parts{page, bestSelf, dayPicture, quickAccess, nextStep, tasks, alive, gratitude, zovoz,
                                  authenticity, inner, essence, momentum, prayer, *slipping, widgetBoard});
    }

    static QString wisdomFile()
    {
        static QTemporaryFile file;
        // The file is static and stays open, so the lines are written on the first call and later
        // fixtures in the same process reuse them. If opening fails, the next call tries again.
        if (!file.isOpen() && file.open()) {
            file.write(R"([{"id":"a","text":"Well begun is half done.","author":"Aristotle"},)"
                       R"({"id":"b","text":"Little by little, one travels far.","author":"J. R. R. Tolkien"},)"
                       R"({"id":"c","text":"What we do every day matters more.","author":"Gretchen Rubin"}])");
            // The lines are read through the file's name, not this object, so they must leave its
            // write buffer first.
            file.flush();
        }
        return file.fileName();
    }

    DayFixture &day() { return journal.day; }
    TodayStore &store() { return *journal.day.store; }

    // Declared first because the initialisers below dereference its store and essence, which its
    // own initialisers have opened by then.
    JournalFixture journal;
    // Has to stay above page, which takes it in its initialiser.
    QString localeName;
    // The number the page is told, set by the test and independent of what the slipping card works
    // out.
    qsizetype slippingCount = 0;
    int slippingReads = 0;
    TodayLayout layout{journal.day.defaults};
    // Read through the lambda below at each draw, so a test can change it to get another line.
    double draw = 0.1;
    Wisdom wisdom{journal.day.defaults, journal.day.clock, [this] { return draw; }, wisdomFile()};
    StatPresenter stats;
    // Its journal cards are built from the journal fixture's services, so their speech and
    // reflection requests show up in journal.speech and journal.reflection.
    TodayPageModel page{{layout, *journal.day.store, *journal.day.essence, wisdom, stats, journal.day.defaults,
                         journal.day.clock,
                         [this](bool evening) { return std::make_unique<JournalCard>(evening, journal.services()); },
                         [this] {
                             // Counts how often the page asks, so a test can check when it reads
                             // the number again.
                             ++slippingReads;
                             return slippingCount;
                         },
                         [] { return QStringLiteral("Mira"); }, localeName}};
    ScriptedAlertPresenter alerts;
    AIConsent consent{journal.day.defaults, alerts};
    PlanClient plans{journal.network, journal.day.clock, consent, journal.authoriser};
    AppModel model{journal.day.defaults, QUrl(QStringLiteral("http://127.0.0.1:9"))};
    LiveIsland island{journal.day.clock};
    NextStepCardModel nextStep{
        {*journal.day.store, journal.day.defaults, *journal.day.essence, island, plans, model, journal.day.clock}};
    FakeCalendarBackend calendars;
    CalendarPermission access{journal.day.defaults, alerts, calendars};
    CalendarScheduler scheduler{calendars, access, journal.day.defaults};
    Scheduling scheduling{{scheduler, journal.day.clock, QStringLiteral("en_US")}};
    TasksCardModel tasks{*journal.day.store, scheduling};
    AliveCardModel alive{*journal.day.store};
    GratitudeCardModel gratitude{*journal.day.store};
    ZovozCardModel zovoz{*journal.day.store};
    AuthenticityCardModel authenticity{*journal.day.store};
    SpaneCardModel inner{*journal.day.store};
    EssenceCardModel essence{*journal.day.essence};
    // Shared by the commitments, the slipping card and the day picture, so they agree on which
    // days were kept.
    KeptDays kept{journal.day.defaults, journal.day.clock, *journal.day.store};
    AccountabilityStore commitments{
        {journal.day.defaults, journal.day.clock, *journal.day.store, *journal.day.essence, kept}};
    ChatRig chat;
    // A pointer because it can only be built once chat is open. Declared after chat, it is
    // destroyed before the store it refers to.
    std::unique_ptr<SlippingCardModel> slipping;
    MomentumCardModel momentum{*journal.day.store};
    Prayers prayers{journal.day.defaults, journal.day.clock};
    PrayerStore prayerStore{journal.day.defaults, journal.day.clock, *journal.day.store, *journal.day.essence};
    TodayPrayerCardModel prayer{{prayers, prayerStore, journal.day.defaults, journal.day.clock}};
    // The blocks above the widgets, over empty stores of their own.
    HabitStore habits{journal.day.defaults, journal.day.clock, *journal.day.store, *journal.day.essence};
    RecordingPasteboard pasteboard;
    RecordingBrowserOpener opener;
    YouStore you{journal.day.defaults, journal.day.clock, pasteboard, opener};
    DharmaStore dharma{journal.day.defaults, journal.day.clock, *journal.day.store, QStringLiteral("en")};
    // One folder for both the vision store and its images, so the pictures one keeps are looked up
    // where the other puts them.
    QString visionFolder = journal.day.store->visionFolder();
    VisionStore vision{{journal.day.defaults,
                        journal.day.clock,
                        journal.network,
                        journal.authoriser,
                        consent,
                        visionFolder,
                        QUrl(),
                        {}}};
    VisionImages images{visionFolder};
    FakeWakeEvents wake;
    // The same rhythm serves the best-self card and the day picture, so both see one state of the
    // day.
    DayRhythm rhythm{
        {journal.day.clock, journal.day.defaults, *journal.day.store, island, wake, {}, [] { return true; }}, {}};
    Celebrations celebrations{journal.day.defaults, journal.day.clock};
    RankPresenter ranks;
    LevelBadgeModel badge{*journal.day.essence, journal.day.defaults, ranks};
    BoardStore board{journal.day.defaults, journal.day.clock};
    // Separate from journal.guides, though over the same settings: journal.addGuide() installs
    // through that other object, not this one.
    GuideStore guides{
        {journal.day.defaults, journal.day.clock, journal.network, journal.authoriser, board, QUrl(), QString()}};
    Vellmoras vellmoras{journal.day.defaults, [] { return 0.0; }};
    HomeEvents events;
    // The rhythm takes the place that FakeDayPanels has in BestSelfRig, so a request for the dawn
    // or evening panel reaches the real rhythm and is not merely counted.
    BestSelfCardModel bestSelf{
        {*journal.day.store, habits, you, dharma, vision, images, rhythm, stats, journal.day.defaults}};
    DayPictureModel dayPicture{{*journal.day.store, *journal.day.essence, rhythm, prayerStore, kept, celebrations,
                                stats, badge, journal.day.defaults, journal.day.clock}};
    QuickAccessModel quickAccess{{*journal.day.store, habits, guides, board, vellmoras, events, journal.day.defaults}};
    // Works on the same layout object as the page.
    WidgetBoard widgetBoard{layout};
    // Made once the slipping card is.
    std::unique_ptr<TodayPageParts> parts;
};

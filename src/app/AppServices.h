#pragma once

#include "AIConsent.h"
#include "Account.h"
#include "AccountHooks.h"
#include "AIConsent.h"
#include "AccountHooksLink.h"
#include "AfterFirstFrame.h"
#include "CursorBlinkRest.h"
#include "AppDelegate.h"
#include "AppModel.h"
#include "BlockingHooks.h"
#include "Blocker.h"
#include "CallFace.h"
#include "CallWindow.h"
#include "Celebrations.h"
#include "ChatContext.h"
#include "ChatClient.h"
#include "ChatStore.h"
#include "ChatStoreCallChat.h"
#include "ChatSummariser.h"
#include "HandledLinkOpener.h"
#include "HelperCallPage.h"
#include "ChatPageModel.h"
#include "ChatPageParts.h"
#include "ChatBarModel.h"
#include "MemorySheetModel.h"
#include "ChatTranscriptModel.h"
#include "ReplySources.h"
#include "Wisdom.h"
#include "WisdomScroll.h"
#include "WisdomScrollClient.h"
#include "WisdomSite.h"
#include "OracleClient.h"
#include "OracleStore.h"
#include "LibraryPages.h"
#include "PlanningPages.h"
#include "Scheduling.h"
#include "IslandBreath.h"
#include "PrayerStore.h"
#include "Prayers.h"
#include "Portraits.h"
#include "Servers.h"
#include "CouncilPickerModel.h"
#include "ThreadListModel.h"
#include "Clock.h"
#include "ConditionalSpeech.h"
#include "DBusMotionSettings.h"
#include "DayPanelHost.h"
#include "DayRhythm.h"
#include "DesignSystem.h"
#include "DesktopBrowserOpener.h"
#include "DesktopFileRevealer.h"
#include "DesktopShell.h"
#include "DeviceAuth.h"
#include "DialogAlertPresenter.h"
#include "EssenceLedger.h"
#include "FileDialogSavePanel.h"
#include "FreedesktopNotifier.h"
#include "FullScreenPanel.h"
#include "GlobalKeys.h"
#include "GroundingLeads.h"
#include "StoreLeads.h"
#include "GuardPageModel.h"
#include "AccountCardModel.h"
#include "AccountPageParts.h"
#include "AppIntents.h"
#include "AskPageModel.h"
#include "IntentCommand.h"
#include "Intents.h"
#include "IntentsService.h"
#include "GemsModel.h"
#include "OnboardingParts.h"
#include "PlanPickerModel.h"
#include "HabitStore.h"
#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "DayPlanner.h"
#include "EdsCalendarBackend.h"
#include "PlanBarModel.h"
#include "PlanClient.h"
#include "PlanDaySheetModel.h"
#include "HomeEvents.h"
#include "HomeWindowControl.h"
#include "JournalReply.h"
#include "KeptDays.h"
#include "LanguagePickerModel.h"
#include "Lazy.h"
#include "LinuxPermissionProbe.h"
#include "ChatStoreVoiceChat.h"
#include "IslandWindow.h"
#include "LiveIsland.h"
#include "QtIslandScreens.h"
#include "VellmoraCall.h"
#include "X11WindowList.h"
#include "LocalData.h"
#include "LocalDataRegistry.h"
#include "Lock.h"
#include "LockAgent.h"
#include "LogindWakeEvents.h"
#include "MacNotifications.h"
#include "MainMenuModel.h"
#include "Neighbours.h"
#include "PageViews.h"
#include "Paths.h"
#include "PhoneSync.h"
#include "PolkitDeviceAuthenticator.h"
#include "RankPresenter.h"
#include "RankSheetModel.h"
#include "PortalFileOpener.h"
#include "ShareStreakModel.h"
#include "LevelBadgeModel.h"
#include "ProcessLauncher.h"
#include "ProcessRunner.h"
#include "RedirectController.h"
#include "AppRelaunch.h"
#include "RedirectPanel.h"
#include "Relaunch.h"
#include "RequestAuthoriser.h"
#include "RudizOvController.h"
#include "ZovozPanel.h"
#include "SceneSetting.h"
#include "ChosenFigure.h"
#include "ScreenAccessGuide.h"
#include "ScreenLook.h"
#include "SecretServiceKeychain.h"
#include "SecretServiceWatch.h"
#include "ServerCheck.h"
#include "ShutdownWatch.h"
#include "Speaker.h"
#include "SpeakerSpeech.h"
#include "SqliteDefaults.h"
#include "StatPresenter.h"
#include "SystemAppearance.h"
#include "TerminationSignals.h"
#include "TextReader.h"
#include "SidebarDay.h"
#include "CompanionHeader.h"
#include "ChatStatTalk.h"
#include "StatDetailModel.h"
#include "StatFacts.h"
#include "PageWalk.h"
#include "TodayStore.h"
#include "UpdatePrompt.h"
#include "UpdateRow.h"
#include "Updates.h"
#include "VellmoraGrounding.h"
#include "Vellmoras.h"
#include "VoiceButtonController.h"
#include "X11WindowSystem.h"
#include "VoiceModeController.h"
#include "VoiceButtonWindow.h"
#include "VoiceModeWindow.h"
#include "AppPresenceFacts.h"
#include "VellmoraFigureModel.h"
#include "VellmoraPresence.h"
#include "AboutSettings.h"
#include "DaySettings.h"
#include "DesktopSettings.h"
#include "MediaClipPlayer.h"
#include "SoundOutput.h"
#include "NotificationSettingsModel.h"
#include "YouStore.h"
#include "DharmaStore.h"
#include "ValuesPageModel.h"
#include "PeopleEditorModel.h"
#include "BoardStore.h"
#include "GuideStore.h"
#include "GuidesPageModel.h"
#include "JournalPageModel.h"
#include "AuthenticityCardModel.h"
#include "MomentumCardModel.h"
#include "TodayLayout.h"
#include "TodayPageModel.h"
#include "TodayPageParts.h"
#include "TodayPrayerCardModel.h"
#include "WidgetBoard.h"
#include "AliveCardModel.h"
#include "BestSelfCardModel.h"
#include "DayPictureModel.h"
#include "QuickAccessModel.h"
#include "GratitudeCardModel.h"
#include "NextStepCardModel.h"
#include "TasksCardModel.h"
#include "ZovozCardModel.h"
#include "EssenceCardModel.h"
#include "SlippingCardModel.h"
#include "SpaneCardModel.h"
#include "FileDialogOpenPanel.h"
#include "VisionImages.h"
#include "VisionPageModel.h"
#include "VisionStore.h"
#include "PersonaSettings.h"
#include "PortalInterfaceSoundPreference.h"
#include "QuickAlertPresenter.h"
#include "PrivacySettings.h"
#include "SettingsPageModel.h"
#include "SettingsPageParts.h"
#include "SyncSettings.h"
#include "AccountabilityPageModel.h"
#include "AccountabilityStore.h"
#include "VellmoraPickerModel.h"
#include "ClipboardPasteboard.h"
#include "MemoryImportPanels.h"
#include "Sounds.h"
#include "ExtensionBridge.h"
#include "PageEnforcer.h"
#include "IdleMemoryRelease.h"

#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QStringList>

#include <functional>
#include <memory>

class QCoreApplication;
class HomeWindowController;
class SingleInstance;

// The composition root: builds every long-lived service of the running application once, in dependency order,
// and hands each the references it needs. Lives for the whole run, on the GUI thread.
class AppServices : private AppRelaunch
{
public:
    // instance has already made this process the running one; arguments are the command line without the
    // program name.
    AppServices(QCoreApplication &app, const Paths &paths, SingleInstance &instance, const QStringList &arguments);
    ~AppServices();
    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    // Runs the launch sequence and opens the addresses the command line carried.
    void launch();

private:
    // The language picker's reopen: the relaunch decision, built late since it needs the delegate.
    void relaunch() override { m_relaunch.run(); }
    // What a page's "Talk it through" does: the chat opens a conversation on the subject, its facts and the ask.
    std::function<void(const QString &, const QStringList &, const QString &)> talkThrough()
    {
        return [this](const QString &title, const QStringList &facts, const QString &ask) {
            m_chat.talkItThrough(Chat::Focus{title, facts, ask});
        };
    }

    // The assemblies of the features (AppWiring.cpp): every connection between subsystems, and the interfaces
    // installed once, feature by feature. The constructor runs them once every member is built.
    void wireViews();
    void wireSettingsStore(QCoreApplication &app);
    void wireDay();
    void wireBlocking(const Paths &paths);
    void wireSettingsPages();
    void wireCall();
    void wireCompanion();
    void wireVoice();
    void wireLook();
    void wireAccount();
    void wireShell(QCoreApplication &app, SingleInstance &instance);
    // The objects made on first use, each connected as it is made.
    std::unique_ptr<Speaker> makeSpeaker();
    std::unique_ptr<RedirectController> makeRedirect();
    std::unique_ptr<HomeWindowControl> makeHome(AppModel &homeModel);
    std::unique_ptr<JournalCard> makeJournalCard(bool evening);

    // Runs a piece of the start that must happen between two members' construction.
    struct Step
    {
        explicit Step(const std::function<void()> &run) { run(); }
    };

    void tellUnsavedSettings();
    // Walks the home window through every page and prints each switch's time, for the start-up bench.
    void walkPages();
    // Performs a command-line verb.
    void runVerb(const IntentCommand &command);
    // The companion's name as voice mode and the voice button show it.
    QString companionName() const;
    // How many things are slipping now, for the Today page's status list.
    qsizetype slippingCount() const;
    LocalDataRegistry userData();
    // What erasing the user's data needs from the rest of the application.
    LocalData::Hooks eraseHooks();

    const QStringList m_arguments;
    Step m_logFile;
    SystemClock m_clock;
    SqliteDefaults m_defaults;
    Step m_announced;
    DBusMotionSettings m_motion;
    DesignSystem m_design;
    SceneSetting m_scene;
    ChosenFigure m_chosenFigure;
    LanguagePickerModel m_languagePicker;
    // Text recognition loads its first engine in the background once the launch's first frame is up (launch()), so
    // the first look finds it warm and the start does not wait for it.
    TextReader m_textReader;
    bool m_toldUnsaved = false;
    QNetworkAccessManager m_network;
    // The one audio output every clip player plays through: the speaker's and the interface sounds'.
    SoundOutput m_soundOutput;
    std::unique_ptr<GlobalKeys> m_keys;
    AppModel m_model;

    EssenceLedger m_essence;
    Vellmoras m_vellmoras;
    TodayStore m_today;
    // The kept days apart from the day records, so a streak outlives their pruning.
    KeptDays m_keptDays;
    HabitStore m_habits;
    Celebrations m_celebrations;
    // The live island reads the X11 window list to see what covers the top of the screen.
    X11WindowList m_windowList;
    QtIslandScreens m_islandScreens;
    LiveIsland m_island;
    LogindWakeEvents m_wake;
    DayRhythm m_rhythm;
    FreedesktopNotifier m_notifier;
    MacNotifications m_notifications;
    Updates m_updates;
    PhoneSync m_phoneSync;
    VoiceButtonController m_voiceButton;
    ChatStoreVoiceChat m_voiceChat;
    VoiceModeController m_voiceMode;
    HomeEvents m_events;
    StatPresenter m_stats;
    RankPresenter m_ranks;
    Neighbours m_neighbours;
    SidebarDay m_sidebarDay;
    CompanionHeader m_companionHeader;
    StatFacts m_statFacts;
    StatDetailModel m_statDetail;
    HomeWindowController *m_homeWindow = nullptr; // made by the shell on first show, owned by it

    QQmlApplicationEngine m_engine;
    Step m_importPath;
    SystemAppearance m_systemAppearance;
    // Every alert is drawn in the app's design, in the appearance the user chose; the stock dialog asks only when
    // that view cannot be made.
    DialogAlertPresenter m_widgetAlerts;
    QuickAlertPresenter m_alerts;
    // The rank sheet's body and the sidebars' level badge.
    RankSheetModel m_rankSheet;
    LevelBadgeModel m_levelBadge;
    MainMenuModel m_mainMenu;
    DesktopShell m_shell;
    IslandWindow m_islandWindow;
    VoiceModeWindow m_voiceModeWindow;
    VoiceButtonWindow m_voiceButtonWindow;

    SecretServiceKeychain m_keychain;
    SecretServiceWatch m_secretServiceWatch;
    DesktopBrowserOpener m_browser;
    LinuxPermissionProbe m_permissions;
    // Gives every request to the maker's servers its reply language and, where it may go, the user's token.
    RequestAuthoriser m_authoriser;
    // Planning: the plan request, and the user's calendars through the desktop's calendar service with the app's
    // own one-time question, the scheduler and the day planner.
    AIConsent m_planConsent;
    PlanClient m_planClient;
    EdsCalendarBackend m_calendar;
    CalendarPermission m_calendarPermission;
    CalendarScheduler m_calendarScheduler;
    DayPlanner m_dayPlanner;
    Account m_account;
    AccountHooks m_accountHooks;
    AccountHooksLink m_accountLink;
    // Every conversation with the companion, sealed on disk; it asks for consent before anything is sent.
    // The other stores' lines for the companion: the streak, the habits and the vision board; each other store fills
    // in its own once it exists.
    StoreLeads m_groundingLeads;
    VellmoraGrounding m_chatContext;
    AIConsent m_chatConsent;
    ChatClient m_chatClient;
    ChatStore m_chat;
    ChatSummariser m_chatSummariser;
    ChatStatTalk m_statTalk;

    // Everything that speaks goes through the one speaker, made on first use; some speak only while the user
    // lets the companion speak aloud.
    Lazy<Speaker> m_speaker;
    SpeakerSpeech m_speech;
    ConditionalSpeech m_speechWhenVoiceOn;

    // The screen-access guide: what it says at each stage and its floating panel; a refused look and the first run
    // open it.
    ScreenAccessState m_screenAccessState;
    ScreenAccessGuide m_screenAccess;
    ScreenLook m_look;
    // The dawn and evening panels, full-screen over every window.
    FullScreenPanel m_panelWindow;
    // The mail or messaging link of "Reach", opened only where the desktop has a program for its scheme.
    SystemProcessLauncher m_linkQueries{m_clock};
    HandledLinkOpener m_handoffLinks{m_linkQueries, m_browser};
    // The user's values, offered by the morning panel.
    YouStore m_you;
    // The dharma statement, its earlier wordings and the pivot season.
    DharmaStore m_dharma;
    DayPanelHost m_dayPanels;
    // The vision board: the lists and cards, the pictures the server paints (the chat's picture service too) and the
    // cache the views draw them from.
    BoardStore m_board;
    // The guides: the catalog, the guides added with the lists they brought to the board, and their answers.
    GuideStore m_guides;
    VisionStore m_vision;
    VisionImages m_visionImages;
    FileDialogOpenPanel m_openPanel;

    // The desktop's windows, for hiding blocked apps (unavailable under Wayland).
    std::unique_ptr<WindowSystem> m_windows;
    Blocker m_blocker;
    // The lock's user agent, managed through systemctl.
    SystemProcessRunner m_processes;
    LockAgent m_lockAgent;
    // The pages of the user's browsers, through our browser extension; the blocker's page checks go to the enforcer.
    ExtensionBridge m_browserBridge;
    PageEnforcer m_pages;
    Lock m_lock;
    // The redirect panel, full-screen over every window.
    FullScreenPanel m_redirectWindow;
    RedirectPanel m_redirectPanel;
    Lazy<RedirectController> m_redirect;
    BlockingHooks m_blocking;
    // Unblocking asks for the owner's password when the user chose so.
    PolkitDeviceAuthenticator m_authenticator;
    DeviceAuth m_deviceAuth;
    // The guard page's rules; the root view shows GuardPage.qml (BlockingPages::guard) with them.
    GuardPageModel m_guardPage;
    // The account page's rules; the root view shows AccountPage.qml (AccountPages::page) with them.
    AccountCardModel m_accountCard;
    GemsModel m_gems;
    // The sidebar's gems chip keeps a purchase state of its own.
    GemsModel m_sidebarGems;
    PlanPickerModel m_planPicker;
    // The ask page's rules; the root view shows AskPage.qml (LookPages::ask) with them.
    AskPageModel m_askPage;
    // The chat page's rules, its thread rail and transcript, and the Council picker; the root view shows
    // ChatPage.qml (ChatPages::page) with them.
    ChatPageModel m_chatPage;
    ThreadListModel m_chatThreads;
    Wisdom m_wisdom{m_defaults, m_clock}; // the lines that come with the app and the line of the day
    // The wisdom scroll of the maker's wisdom site, and the library voices with their conversations.
    WisdomScrollClient m_wisdomClient{m_network, m_clock, m_authoriser, WisdomSite::origin()};
    WisdomScroll m_wisdomScroll{m_wisdomClient, m_clock, m_defaults};
    OracleClient m_oracleClient{m_network, m_clock, m_authoriser, Servers::production()};
    OracleStore m_oracles{m_oracleClient, [this] { return m_chatConsent.ensure(); }};
    // The Wisdom Scroll page's rules; the root view shows WisdomScrollPage.qml (LibraryPages::wisdom) with them.
    WisdomScrollPageModel m_wisdomPage{{m_wisdomScroll, m_clock, m_browser,
                                        [this](const QString &text) { m_pasteboard.setText(text); }, talkThrough(),
                                        m_wisdomClient.origin()}};
    // Planning's views: the plan bar above the pages (PlanningViews::planBar) with its "Plan my day" sheet, and what
    // every schedule button beside a task or a goal step shares.
    PlanDaySheetModel m_planDaySheet{m_today, m_dayPlanner};
    PlanBarModel m_planBar{{m_today, m_planClient, m_model, m_clock, m_planDaySheet, talkThrough()}};
    Scheduling m_scheduling{{m_calendarScheduler, m_clock, QLocale().name()}};
    // The dharma and pivot-season pages (LibraryPages::dharma and ::season).
    DharmaPageModel m_dharmaPage{
        {m_dharma, m_clock, m_browser, [this] { return companionName(); }, talkThrough(), QLocale().name()}};
    SeasonPageModel m_seasonPage{
        {m_dharma, m_browser, [this] { return companionName(); }, talkThrough(), QLocale().name()}};
    // The library voices' rules, on the minds page (LibraryPages::minds) and in the sheet over the chat page; each
    // view keeps its own choice and draft.
    Portraits m_portraits;
    OraclesSheetModel m_libraryVoices{{m_oracles, m_portraits, m_browser, [this] { m_model.setShowPlans(true); },
                                       [this] { Page::show(m_defaults, Page::Id::Account); }}};
    // The prayers that come with the app, the user's saved prayers and amen days, and the prayers page's rules
    // (LibraryPages::prayers) with today's prayer card.
    Prayers m_prayers{m_defaults, m_clock};
    PrayerStore m_prayerStore{m_defaults, m_clock, m_today, m_essence};
    PrayersPageModel m_prayersPage{{m_prayers, m_prayerStore, m_defaults, m_clock}};
    // The breathe page's rules (LibraryPages::breathe), its runs shown on the live island.
    IslandBreath m_islandBreath{m_island};
    BreathePageModel m_breathePage{{m_clock, m_islandBreath, m_today, m_essence, talkThrough()}};
    // The habits page's rules and its sheets (PlanningPages::habits).
    HabitsPageModel m_habitsPage{{m_habits, m_clock, talkThrough()}};
    // The goals page's rules (PlanningPages::goals).
    GoalsPageModel m_goalsPage{{m_today, m_planClient, m_model, m_openPanel, m_scheduling, talkThrough()}};
    // The reviews page's rules (PlanningPages::reviews).
    ReviewsPageModel m_reviewsPage{{m_today, m_essence, m_planClient, m_model}};
    ReplySources m_replySources;
    ChatTranscriptModel m_chatTranscript;
    CouncilPickerModel m_councilPicker;
    MemorySheetModel m_memorySheet;
    // The talk bar the root view places under the other pages (ChatPages::talkBar).
    ChatBarModel m_chatBar;
    // The vision page's rules, its board's and its sheets'; the root view shows VisionBoardPage.qml with them.
    VisionPageModel m_visionPage;
    // The values page: the medallions over the day's intentions and the picker.
    ValuesPageModel m_valuesPage{{m_you, m_today, m_clock}};
    // The journal page (TodayPages::journal) with a journal card for each half it shows, and the guides page
    // (GuidesPages::page).
    JournalPageModel m_journalPage{
        {m_today, m_guides, m_clock, [this](bool evening) { return makeJournalCard(evening); }, QLocale().name()}};
    GuidesPageModel m_guidesPage{{m_guides, m_defaults, m_alerts, m_browser}};
    // The pages subsystems draw, by page, with the view model each is built with; the home window shows them.
    PageViews m_pageViews;
    UpdatePrompt m_updatePrompt;
    Lazy<HomeWindowControl> m_home;
    // Rudiz Ov: its card's panel near the top of the screen under the pointer, and the controller made on first use.
    ZovozPanel m_zovozPanel{m_engine};
    Lazy<RudizOvController> m_rudizOv;
    ServerCheck m_serverCheck;
    AppDelegate m_delegate;
    // The desktop's actions: the session bus and the verbs a later start forwards.
    AppIntents m_intentTarget;
    Intents m_intents;
    IntentsService m_intentsService;
    // The journal reply asks for consent to AI sharing on its own, like the screen look.
    AIConsent m_journalConsent;
    JournalReply m_reflection;

    // Everything the user's data lives in, so that erasing removes all of it.
    LocalDataRegistry m_registry;
    FileDialogSavePanel m_savePanel;
    DesktopFileRevealer m_revealer;
    LocalData m_localData;

    ShutdownWatch m_shutdown;
    // The session ending (SIGTERM) or Ctrl+C (SIGINT) ends the event loop, so the last saves still run.
    TerminationSignals m_termination;
    // A new language takes hold in a new instance.
    Relaunch m_relaunch;

    // The interface chimes, quiet while the desktop's event sounds are off.
    PortalInterfaceSoundPreference m_soundPreference;
    Sounds m_sounds;
    // The settings page's models; the root view shows SettingsPage.qml (SettingsPages::page) with them.
    DesktopSettings m_desktopSettings;
    SettingsPageModel m_settingsPage;
    PrivacySettings m_privacySettings;
    DaySettings m_daySettings;
    PersonaSettings m_personaSettings;
    // The updater's line in the about section.
    UpdateRow m_updateRow;
    AboutSettings m_aboutSettings;
    // The memory import panel of the settings page, a fresh one each time its row opens.
    ClipboardPasteboard m_pasteboard;
    // The streak sheet's share picture and its menu; the portal lets the user pick the program that opens it.
    PortalFileOpener m_fileOpener;
    ShareStreakModel m_shareStreak;
    MemoryImportPanels m_memoryImport;
    SyncSettings m_syncSettings;
    // The accountability page: the hard-night people, the commitments, the partner link and the team.
    AccountabilityStore m_commitments;
    PartnerClient m_partners;
    TeamClient m_teams;
    PeopleEditorModel m_people{m_you, [this] { return companionName(); }};
    AccountabilityPageModel m_accountabilityPage;
    VellmoraPickerModel m_figurePicker;
    // The first-run flow, which the root view shows in place of the shell until it is done.
    OnboardingParts m_onboarding;
    // The reminders' own settings view, shown in the settings page's notifications section.
    NotificationSettingsModel m_notificationSettings;
    // The live voice call; its page runs in a helper process that hosts the web engine, started for each call.
    ChatStoreCallChat m_callChat;
    SystemProcessLauncher m_callHelpers;
    HelperCallPages m_callPages;
    CallWindow m_callWindow;
    VellmoraCall m_call;
    CallFace m_callFace;
    // The companion's presence: its mood from the stores, its voice and the time; the figure views draw it.
    AppPresenceFacts m_presenceFacts;
    VellmoraPresence m_presence;
    VellmoraFigureModel m_figure;
    // What the pages that bundle several models are built with, as each page's one view model (m_pageViews).
    AccountPageParts m_accountPageParts;
    ChatPageParts m_chatPageParts;
    SettingsPageParts m_settingsPageParts;
    // The Today page (TodayPages::page): its saved layout, its rules and status list, and the cards it places.
    TodayLayout m_todayLayout{m_defaults};
    NextStepCardModel m_nextStepCard{{m_today, m_defaults, m_essence, m_island, m_planClient, m_model, m_clock}};
    TasksCardModel m_tasksCard{m_today, m_scheduling};
    AliveCardModel m_aliveCard{m_today};
    GratitudeCardModel m_gratitudeCard{m_today};
    ZovozCardModel m_zovozCard{m_today};
    AuthenticityCardModel m_authenticityCard{m_today};
    SpaneCardModel m_spaneCard{m_today};
    EssenceCardModel m_essenceCard{m_essence};
    MomentumCardModel m_momentumCard{m_today};
    TodayPrayerCardModel m_todayPrayerCard{{m_prayers, m_prayerStore, m_defaults, m_clock}};
    SlippingCardModel m_slippingCard{{m_today, m_commitments, m_keptDays, m_clock, m_wisdom, m_chat, m_defaults}};
    TodayPageModel m_todayPage{{m_todayLayout, m_today, m_essence, m_wisdom, m_stats, m_defaults, m_clock,
                                [this](bool evening) { return makeJournalCard(evening); },
                                [this] { return slippingCount(); }, [this] { return companionName(); },
                                QLocale().name()}};
    BestSelfCardModel m_bestSelf{
        {m_today, m_habits, m_you, m_dharma, m_vision, m_visionImages, m_rhythm, m_stats, m_defaults}};
    DayPictureModel m_dayPicture{{m_today, m_essence, m_rhythm, m_prayerStore, m_keptDays, m_celebrations, m_stats,
                                  m_levelBadge, m_defaults, m_clock}};
    QuickAccessModel m_quickAccess{{m_today, m_habits, m_guides, m_board, m_vellmoras, m_events, m_defaults}};
    WidgetBoard m_widgetBoard{m_todayLayout};
    TodayPageParts m_todayPageParts{{m_todayPage, m_bestSelf, m_dayPicture, m_quickAccess, m_nextStepCard, m_tasksCard,
                                     m_aliveCard, m_gratitudeCard, m_zovozCard, m_authenticityCard, m_spaneCard,
                                     m_essenceCard, m_momentumCard, m_todayPrayerCard, m_slippingCard, m_widgetBoard}};
    // What the first look would otherwise pay for, prepared once the launch's first frame is on the screen.
    AfterFirstFrame m_afterFirstFrame;
    // The text cursor holds still while the user leaves the app alone.
    CursorBlinkRest m_cursorBlinkRest;
    // What the start, a look or the pages shown and left freed goes back to the system once things are quiet.
    IdleMemoryRelease m_memoryRelease;
    std::unique_ptr<PageWalk> m_pageWalk;
};

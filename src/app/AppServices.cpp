/*
 * Holds the running application as one object: its stores, network clients, page models, windows
 * and the delegate are members that take references to one another. The members are built first;
 * the constructor's body then registers the page views with their models and calls the wire
 * functions that connect the parts. launch() starts the delegate and afterwards handles addresses
 * to open, the desktop's actions and a verb from the command line. Many members share m_defaults,
 * m_clock and m_model, so the order of construction and destruction matters in any change.
 */
#include "AppServices.h"

#include "AccountPages.h"
#include "LookPages.h"
#include "BlockingPages.h"
#include "SocialPages.h"
#include "BuildInfo.h"
#include "ChatPages.h"
#include "ClipPlayer.h"
#include "HomeRules.h"
#include "HomeWindowController.h"
#include "HostManifests.h"
#include "InsightsViews.h"
#include "Language.h"
#include "LaunchArguments.h"
#include "Log.h"
#include "NetworkReachability.h"
#include "NextStepChoice.h"
#include "Servers.h"
#include "OnboardingPages.h"
#include "SettingsPages.h"
#include "SingleInstance.h"
#include "StoredJson.h"
#include "SystemVoice.h"
#include "VisionData.h"
#include "VisionPages.h"
#include "GuidesPages.h"
#include "TodayLayout.h"
#include "TodayPages.h"
#include "TodaySlipping.h"
#include "ValuesPages.h"
#include "PlanningViews.h"
#include "Typography.h"
#include "X11GlobalKeys.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QQuickWindow>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace {

// Our own desktop entry id: the blocker never hides or blocks this app.
QString ownDesktopEntry()
{
    // Qt keeps the desktop file name without its suffix, so sample becomes sample.desktop here.
    // The name has to be set on the application before AppServices is built, because its member
    // initialisers already ask for this id.
    return QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
}

// The updater's settings: the deployment's, and this install's folder (the executable's parent's parent).
Updates::Settings updateSettings(const Paths &paths)
{
    Updates::Settings settings;
    settings.manifestUrl = Servers::url(Servers::production(), BuildInfo::updateManifestPath());
    settings.pageHosts = BuildInfo::updatePageHosts();
    settings.archiveHost = BuildInfo::updateArchiveHost();
    settings.publicKey = BuildInfo::updatePublicKey();
    settings.appId = BuildInfo::appId();
    // With the executable in /opt/sample/bin this gives /opt/sample. canonicalFilePath() resolves
    // links as well as the .., so an app started through a linked folder still names the real one;
    // it returns an empty string when the path doesn't exist.
    settings.installFolder =
        QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).canonicalFilePath();
    settings.stagingFolder = paths.appData() + QStringLiteral("/Updates");
    settings.currentBuild = BuildInfo::build().toLongLong();
    return settings;
}

// The swap script outlives the app, so it is started on its own with its output going nowhere.
bool startSwap(const QString &program, const QStringList &arguments)
{
    // An instance is used rather than the static startDetached(), since the streams can be
    // redirected on it. The detached program isn't tied to this object and goes on when process is
    // destroyed here; true means that it was started, and says nothing about how the swap ends.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

// The companion's personas as the rank sheet lists them.
QList<RankPersona> rankPersonas()
{
    QList<RankPersona> personas;
    for (const Vellmoras::Persona &persona : Vellmoras::personas())
        personas.append({persona.name, persona.note, persona.minLevel});
    return personas;
}

} // namespace

// C++ builds the members in the order the class declares them, whatever the order of this list,
// and destroys them in reverse. A member may take a reference to one built later, as m_voiceChat
// does with m_chat, but mustn't use it in its constructor. Lambdas that capture this put the
// lookup off until they are called, which is how m_rhythm can ask m_voiceMode. m_logFile,
// m_announced and m_importPath carry a step that has to fall at their place in the order, such as
// adding the import path before a window loads from the engine.
AppServices::AppServices(QCoreApplication &app, const Paths &paths, SingleInstance &instance,
                         const QStringList &arguments)
    : m_arguments(arguments)
    , m_logFile([&paths] { Log::setFile(paths.logFile()); })
    , m_defaults(paths.settingsDatabase(), {.report = &Log::write, .clock = &m_clock})
    , m_announced([this] {
        Log::write(QStringLiteral("launched version=%1 build=%2").arg(BuildInfo::version(), BuildInfo::build()));
        // From here on StoredJson's messages go to the log file that m_logFile set.
        StoredJson::setLogWriter(&Log::write);
        // Needs m_defaults built, as the interface language is read from it, and has to come
        // before members that make translated text.
        AppLanguage::loadInterface(m_defaults);
        Typography::registerFonts();
    })
    , m_design(m_defaults, m_motion, m_clock)
    , m_scene(&m_defaults)
    , m_chosenFigure(&m_defaults)
    , m_languagePicker(m_defaults, *this)
    , m_keys(X11GlobalKeys::forSession())
    , m_model(m_defaults, Servers::production())
    , m_essence(m_defaults, m_clock)
    , m_vellmoras(m_defaults, m_essence)
    , m_today(m_defaults, m_clock, paths, m_essence)
    , m_keptDays(m_defaults, m_clock, m_today)
    , m_habits(m_defaults, m_clock, m_today, m_essence)
    , m_celebrations(m_defaults, m_clock)
    , m_island(m_clock, m_windowList, m_islandScreens, [this] { return m_design.textSize().factor(); })
    , m_rhythm({m_clock, m_defaults, m_today, m_island, m_wake, [this] { return m_voiceMode.isOpen(); },
                [this] { return m_model.onboarded(); }},
               arguments)
    , m_notifications({m_clock, m_defaults, m_rhythm, m_notifier, m_wake})
    , m_updates({m_network, m_clock, m_defaults, m_notifier, m_authoriser, startSwap}, updateSettings(paths))
    , m_phoneSync(m_clock, m_defaults, m_today)
    , m_voiceButton(m_defaults)
    , m_voiceChat(m_chat, m_chatSummariser)
    , m_voiceMode({m_clock, m_voiceChat, m_voiceButton, [this] { return m_look.makeListener(); }})
    , m_neighbours{m_today,     m_chat,        m_chatSummariser, m_notifications, m_rhythm, m_updates,
                   m_phoneSync, m_voiceButton, m_voiceMode,      m_island,        m_events, m_call}
    , m_sidebarDay({m_clock, m_today, m_rhythm, m_essence})
    , m_companionHeader(m_vellmoras, m_defaults)
    , m_statFacts(m_today, m_keptDays, m_essence, m_clock)
    , m_statDetail(m_today, m_keptDays, m_essence, m_clock, &m_shareStreak)
    , m_importPath([this] { m_engine.addImportPath(QStringLiteral("qrc:/qt/qml")); })
    , m_alerts({m_engine, m_widgetAlerts,
                [this] { return HomeRules::isDark(m_model.appearance(), m_systemAppearance.prefersDark()); }})
    , m_rankSheet({m_essence, m_defaults, m_alerts, rankPersonas()})
    , m_levelBadge(m_essence, m_defaults, m_ranks)
    , m_shell(m_mainMenu, m_alerts, [this](AppModel &homeModel) { return makeHome(homeModel); })
    , m_islandWindow(m_island, m_engine)
    , m_voiceModeWindow(m_voiceMode, m_engine, [this] { return companionName(); })
    , m_voiceButtonWindow(m_voiceButton, m_defaults, m_engine, [this] { return companionName(); })
    , m_planConsent(m_defaults, m_alerts)
    , m_planClient(m_network, m_clock, m_planConsent, m_authoriser)
    , m_calendar([this] { return m_permissions.calendar() == PermissionProbe::CalendarAccess::FullAccess; })
    , m_calendarPermission(m_defaults, m_alerts, m_calendar)
    , m_calendarScheduler(m_calendar, m_calendarPermission, m_defaults)
    , m_dayPlanner(m_calendar, m_calendarScheduler, m_calendarPermission, m_clock)
    , m_account(m_keychain, m_defaults, m_clock, m_network, m_browser, m_authoriser)
    , m_accountHooks(m_account, m_model, m_defaults, paths, m_network, m_clock, m_browser, m_authoriser, m_permissions)
    , m_accountLink(m_accountHooks)
    , m_groundingLeads(
          m_today, m_keptDays, m_habits, m_clock, [this] { return m_board.leads(); }, [this] { return m_you.leads(); },
          [this] { return m_dharma.leads(); },
          [this](const std::optional<QString> &support, bool forCall) { return m_guides.lead(support, forCall); },
          [this](const std::optional<QString> &support) { return m_guides.reference(support); })
    , m_chatContext({m_defaults, m_clock, m_today, m_vellmoras, m_groundingLeads})
    , m_chatConsent(m_defaults, m_alerts)
    , m_chatClient(m_network, m_clock, m_authoriser, Servers::production())
    , m_chat({m_defaults, m_clock, m_keychain, paths.appData(), m_chatConsent, m_chatContext, m_chatClient})
    , m_chatSummariser(m_chat, m_chatClient, m_defaults, m_clock)
    , m_statTalk(m_chat)
    , m_speaker([this] { return makeSpeaker(); })
    , m_speech(m_speaker)
    , m_speechWhenVoiceOn(m_speech, [this] { return m_model.voiceOn(); })
    , m_screenAccessState({m_permissions, m_clock, [this] { return m_look.captureUnavailableReason(); }})
    , m_screenAccess(
          {m_engine, m_screenAccessState, m_windowList, m_clock,
           [programs = std::make_shared<std::optional<QStringList>>()] {
               // The desktop's entries are read at the first showing, not at launch.
               if (!*programs)
                   *programs =
                       ScreenAccessGuide::settingsPrograms(DesktopEntries::scan(DesktopEntries::defaultFolders()));
               // The optional sits behind a shared pointer so that copies of this lambda share one
               // list. An empty optional means not read yet, while an empty list counts as read
               // and isn't scanned for again. The two stars go through the pointer and then the
               // optional; the processes are looked up anew at each call.
               return ScreenAccessGuide::processesOf(**programs);
           },
           &ScreenAccessGuide::desktopScreens, [this] { m_relaunch.run(); },
           QUrl::fromLocalFile(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, ownDesktopEntry()))})
    , m_look({m_engine, m_clock, m_defaults, m_alerts, m_network, m_authoriser, m_textReader, m_essence, m_model,
              *m_keys, m_speech, m_design.motion(), Servers::production(), [this] { m_delegate.startRudizOv(); },
              [this] { m_shell.hideApplication(); }, [this](AppModel &model) { m_screenAccess.show(model); }})
    , m_panelWindow(m_engine)
    , m_you(m_defaults, m_clock, m_pasteboard, m_handoffLinks)
    , m_dharma(m_defaults, m_clock, m_today, QLocale().name())
    , m_dayPanels(m_rhythm, m_today, m_panelWindow, [this] { return m_you.values(); })
    , m_board(m_defaults, m_clock)
    , m_guides({m_defaults, m_clock, m_network, m_authoriser, m_board, Servers::production(),
                QStringLiteral(":/guides.json")})
    , m_vision({m_defaults, m_clock, m_network, m_authoriser, m_chatConsent, m_today.visionFolder(),
                Servers::production(), [this](int balance) { m_model.setCreditBalance(balance); }})
    , m_visionImages(m_today.visionFolder())
    , m_windows(X11WindowSystem::forSession(ownDesktopEntry()))
    , m_blocker(m_defaults, m_clock, *m_windows, ownDesktopEntry())
    , m_lockAgent(m_processes, paths.systemdUserDir(), QCoreApplication::applicationFilePath())
    , m_browserBridge(paths.socketDir(), *m_windows)
    , m_pages(m_blocker, m_browserBridge)
    , m_lock(m_defaults, m_clock, m_essence, m_lockAgent)
    , m_redirectWindow(m_engine)
    , m_redirectPanel(m_redirectWindow)
    , m_redirect([this] { return makeRedirect(); })
    , m_blocking(BlockingHooks::Parts{m_model, m_blocker, m_lock, m_look.overlay(), m_island, m_today, m_defaults,
                                      m_clock, m_alerts, [this] { return m_look.handlers().lookInProgress(); },
                                      [this] { m_shell.beep(); },
                                      [this](QString reason) { return m_deviceAuth.confirm(reason); }},
                 [this]() -> RedirectController & { return *m_redirect; })
    , m_deviceAuth(m_defaults, m_authenticator)
    , m_guardPage(m_model, m_defaults, m_clock, m_alerts, m_blocker.canEnforceApps(),
                  HostManifests::extensionFolder(QCoreApplication::applicationDirPath()))
    , m_accountCard(m_model)
    , m_gems(m_model)
    , m_sidebarGems(m_model)
    , m_planPicker(m_model)
    , m_askPage(m_model)
    , m_chatPage({m_chat, m_chatSummariser, m_defaults, m_clock, m_vellmoras, Council::roster(),
                  [this] { m_model.setShowPlans(true); },
                  [this](const QString &reply) { m_speechWhenVoiceOn.speak(reply); }, [this] { m_call.start(); },
                  [this] { m_model.callStartVoiceMode(); }, [this](const QString &name) { m_chat.meet(name, {}, {}); },
                  QLocale().name(), [this](const QString &text) { m_pasteboard.setText(text); },
                  [this] { return m_look.makeListener(); }, [this] { m_call.prepare(); }, &m_vision, &m_visionImages,
                  &m_you})
    , m_chatThreads(m_chat, m_clock)
    , m_replySources([this] {
        QList<WisdomLine> lines;
        for (const Wisdom::Line &line : m_wisdom.lines())
            lines.append({line.text, line.author});
        return lines;
    })
    , m_chatTranscript(m_chat, m_replySources)
    , m_councilPicker(m_defaults, Council::roster())
    , m_memorySheet(m_chat, m_clock, QLocale().name())
    , m_chatBar({m_chat, [this] { Page::show(m_defaults, Page::Id::Chat); },
                 [this](const QString &reply) { m_speechWhenVoiceOn.speak(reply); },
                 [this] { return m_look.makeListener(); }, [this] { return m_call.active(); },
                 [this] { m_call.start(); }, [this] { m_call.end(); }, [this] { m_call.prepare(); }})
    , m_visionPage({m_vision,
                    m_today,
                    m_model,
                    m_defaults,
                    {m_board, m_clock, m_openPanel, m_chat, m_visionImages, m_today.visionFolder()}})
    , m_updatePrompt(m_updates, m_alerts, [this](const QUrl &url) { m_shell.openUrl(url); })
    , m_home([this] { return m_shell.createHome(m_model); })
    , m_rudizOv([this] {
        // The controller is made when this factory is called, and the members it names are looked
        // up then. The lambda that reads text is a coroutine: it takes the image by value so that
        // its frame keeps the pixels alive across the wait, where a reference could dangle.
        return std::make_unique<RudizOvController>(RudizOvController::Services{
            m_today, m_essence, m_blocker, *m_windows, m_island, m_planClient, m_speechWhenVoiceOn, m_clock,
            m_look.capture(), m_look.grabber(),
            [this](QImage image) -> QCoro::Task<QList<ScreenLine>> { co_return co_await m_textReader.read(image); },
            m_zovozPanel, m_look.haloPanels()});
    })
    , m_serverCheck(m_network, m_clock, Servers::production(), m_model)
    , m_delegate({m_defaults, m_alerts, *m_keys, Servers::production()},
                 {m_look.overlay(), m_blocker, m_lock, m_look.handlers(), m_blocking, m_updatePrompt, m_speech, m_home,
                  m_rudizOv, m_serverCheck},
                 m_neighbours, m_shell, m_model, m_accountLink, &m_account)
    , m_intentTarget(m_delegate, m_chat, m_today, m_habits, m_clock)
    , m_intents(m_intentTarget)
    , m_intentsService(m_intents)
    , m_journalConsent(m_defaults, m_alerts)
    , m_reflection({m_network, m_clock, m_journalConsent, m_authoriser, Servers::production()})
    , m_registry(userData())
    , m_localData(m_defaults, m_keychain, m_alerts, m_savePanel, m_revealer, m_clock, m_registry, eraseHooks())
    , m_relaunch({m_lock, [this] { return m_delegate.systemIsQuitting(); }, [this] { m_today.flush(); },
                  &Relaunch::startThisProgram, instance, [this] { m_delegate.willTerminate(); },
                  [] { QCoreApplication::exit(0); }, m_alerts})
    , m_sounds(m_defaults, m_soundPreference, [] { return std::make_unique<MediaClipPlayer>(); })
    , m_settingsPage({m_model, m_defaults, m_rhythm, m_notifications, m_deviceAuth, m_desktopSettings,
                      m_calendarPermission, m_calendarScheduler,
                      m_keys->isAvailable() ? QString() : m_keys->unavailableReason(),
                      [this] { m_screenAccess.show(m_model); }})
    , m_privacySettings(m_model, m_defaults,
                        {[this] { m_localData.exportData(); },
                         [this] { m_localData.eraseAndQuit([this] { m_model.callSignOut(); }); }})
    , m_daySettings({m_defaults, m_rhythm, m_notifications, [this] { m_sounds.play(SoundEffect::Success); },
                     [this] { return m_today.today().intention.has_value(); }})
    , m_personaSettings({m_model, m_defaults, m_voiceButton, [this] { return double(m_essence.total()); }})
    , m_updateRow(
          {m_updates, m_clock, [this](QUrl url) { m_shell.openUrl(url); }, [this] { m_delegate.requestQuit(); }})
    , m_aboutSettings({m_model, BuildInfo::version(), BuildInfo::build(), [this](QUrl url) { m_shell.openUrl(url); },
                       &m_updateRow})
    , m_fileOpener(QDBusConnection::sessionBus(), m_browser)
    , m_shareStreak({m_today, m_keptDays, m_clock, paths, m_pasteboard, m_fileOpener, m_revealer, m_savePanel,
                     [this] { return m_design.textSize().factor(); }})
    , m_memoryImport({m_chat, m_browser, m_pasteboard, [this] { m_sounds.play(SoundEffect::Success); }})
    , m_syncSettings({m_model, m_phoneSync, m_clock})
    , m_commitments({m_defaults, m_clock, m_today, m_essence, m_keptDays})
    , m_partners({{m_network, m_clock, m_authoriser, Servers::production()}, m_today, m_keptDays})
    , m_teams({{m_network, m_clock, m_authoriser, Servers::production()}, m_today})
    , m_accountabilityPage({m_commitments, m_partners, m_teams, m_today, m_clock, m_defaults, m_pasteboard, m_browser,
                            m_savePanel, m_alerts, m_people})
    , m_figurePicker(m_model)
    , m_onboarding({m_model, m_defaults, m_clock, m_desktopSettings, [this] { m_screenAccess.show(m_model); }})
    , m_notificationSettings(m_notifications,
                             [this] { return m_desktopSettings.open(DesktopSettings::Panel::Notifications); })
    , m_callChat(m_chat)
    , m_callHelpers(m_clock)
    , m_callPages(m_callHelpers, m_clock,
                  QCoreApplication::applicationDirPath() + QStringLiteral("/vellmora-quibra-call"))
    , m_callWindow(m_engine, m_defaults, [this] { return m_motion.reduceMotion(); })
    , m_call({m_defaults, m_clock, m_network, m_authoriser, m_callPages, m_callWindow, m_callChat,
              [this] { return m_chatConsent.ensure(); }, [] { return Servers::production(); },
              [this] { return m_vellmoras.currentVoice(); }, [this] { m_accountHooks.refreshCredits(); }})
    , m_callFace(m_call, m_vellmoras, m_defaults)
    , m_presenceFacts({m_call, m_chat, m_essence, m_rhythm, m_today})
    , m_presence(m_presenceFacts)
    , m_figure(m_presence, m_clock, m_defaults, m_vellmoras)
    , m_accountPageParts(m_model, m_accountCard, m_gems)
    , m_chatPageParts({m_chatPage, m_chatThreads, m_chatTranscript, m_councilPicker, m_memorySheet, m_figure,
                       m_libraryVoices, &m_voiceButton})
    , m_settingsPageParts({m_model, m_settingsPage, m_privacySettings, m_daySettings, m_personaSettings,
                           m_aboutSettings, m_memoryImport, m_syncSettings, m_figurePicker, &m_notificationSettings})
    , m_afterFirstFrame(m_clock, std::chrono::seconds(3))
    , m_cursorBlinkRest(m_clock)
    , m_memoryRelease(m_clock, std::chrono::milliseconds(1500))
{
    // All members are built by now, so the wire functions can connect any two of them without
    // regard to their order.
    wireViews();
    wireSettingsStore(app);
    wireDay();
    wireBlocking(paths);

    // The pages subsystems draw, each with its one view model, shown by the home window's root view in place of
    // their placeholders; and the sheets it shows over them.
    m_pageViews.add(Page::Id::GuardPage, BlockingPages::guard(), m_guardPage);
    m_pageViews.add(Page::Id::Accountability, SocialPages::accountability(), m_accountabilityPage);
    // A page is added with one model, so pages fed by several get a parts object that bundles
    // them: settings here, and account, chat and today below. A further model for such a page goes
    // into its parts, not into another add().
    m_pageViews.add(Page::Id::Settings, SettingsPages::page(), m_settingsPageParts);
    m_pageViews.add(Page::Id::Account, AccountPages::page(), m_accountPageParts);
    m_pageViews.add(Page::Id::Ask, LookPages::ask(), m_askPage);
    m_pageViews.add(Page::Id::Wisdom, LibraryPages::wisdom(), m_wisdomPage);
    m_pageViews.add(Page::Id::Minds, LibraryPages::minds(), m_libraryVoices);
    m_pageViews.add(Page::Id::Prayers, LibraryPages::prayers(), m_prayersPage);
    m_pageViews.add(Page::Id::Breathe, LibraryPages::breathe(), m_breathePage);
    m_pageViews.add(Page::Id::Habits, PlanningPages::habits(), m_habitsPage);
    m_pageViews.add(Page::Id::Reviews, PlanningPages::reviews(), m_reviewsPage);
    m_pageViews.add(Page::Id::Goals, PlanningPages::goals(), m_goalsPage);
    m_pageViews.add(Page::Id::Chat, ChatPages::page(), m_chatPageParts);
    m_pageViews.add(Page::Id::Vision, VisionPages::page(), m_visionPage);
    m_pageViews.add(Page::Id::Values, ValuesPages::page(), m_valuesPage);
    m_pageViews.add(Page::Id::Dharma, LibraryPages::dharma(), m_dharmaPage);
    m_pageViews.add(Page::Id::Season, LibraryPages::season(), m_seasonPage);
    m_pageViews.add(Page::Id::Today, TodayPages::page(), m_todayPageParts);
    m_pageViews.add(Page::Id::Journal, TodayPages::journal(), m_journalPage);
    m_pageViews.add(Page::Id::Guides, GuidesPages::page(), m_guidesPage);
    // The plan sheet is asked for through m_model: the chat page calls setShowPlans(true) and
    // PlanPickerModel::close() calls it with false. The picker itself lives as long as this
    // object, which is why it needs reset() at each opening.
    m_pageViews.setPlans(AccountPages::plans(), m_planPicker);
    m_pageViews.setGems(AccountPages::sidebarGems(), m_sidebarGems);
    // The same model is also part of m_settingsPageParts, so the sheet and the settings page work
    // on one state.
    m_pageViews.setFigurePicker(SettingsPages::figurePicker(), m_figurePicker);
    m_pageViews.setOnboarding(OnboardingPages::flow(), m_onboarding);
    QObject::connect(&m_onboarding, &OnboardingParts::soundRequested, &m_sounds, &Sounds::play);
    // The bar works on the same m_chat as the chat page, so both add to one store; its model opens
    // that page by passing Page::Id::Chat to Page::show() with m_defaults.
    m_pageViews.setTalkBar(ChatPages::talkBar(), m_chatBar);
    m_pageViews.setPlanBar(PlanningViews::planBar(), m_planBar);
    m_pageViews.setStatDetail(InsightsViews::statDetail(), m_statDetail);
    m_pageViews.setRankSheet(InsightsViews::rankSheet(), m_rankSheet);
    m_pageViews.setLevelBadge(InsightsViews::levelBadge(), m_levelBadge);

    wireSettingsPages();
    wireCall();
    wireCompanion();
    wireVoice();
    wireLook();
    wireAccount();
    wireShell(app, instance);
}

AppServices::~AppServices()
{
    // The home window's pages bind to view models declared after it, which go first: the window goes before them.
    m_homeWindow = nullptr;
    // The pointer is cleared before this, so code that runs while the window is torn down finds
    // null, which walkPages() tests for.
    m_home.release();
}

void AppServices::launch()
{
    // The order counts: the login flag must be known before the delegate starts, and the delegate
    // must have started before it gets addresses to open or a verb to run. The work put off to the
    // first frame waits for the event loop, so the lines after it are reached first.
    const LaunchArguments launch = LaunchArguments::parse(m_arguments);
    m_delegate.setLaunchedAtLogin(launch.loginItem);
    m_delegate.didFinishLaunching();
    // The look's capture and panels get ready once the first frame is up, not while the start runs; the memory the
    // start freed goes back to the system once that has settled (the allocator keeps it otherwise). Pages are built
    // on their first visit: building them all ahead cost about 27 MB kept and bought no measurable switch.
    m_afterFirstFrame.run(AfterFirstFrame::shownWindows(), [this] {
        m_look.warmUp();
        if (qEnvironmentVariableIsSet("VELLMORA_PAGE_WALK"))
            walkPages();
        m_memoryRelease.request();
    });
    if (!launch.urls.isEmpty())
        m_delegate.open(launch.urls);
    // A failure costs the desktop its access to the actions, not the start, so it is logged and
    // the launch goes on. A verb on the command line still runs below, as runVerb() uses m_intents
    // directly.
    if (const std::optional<QString> error = m_intentsService.publish(QDBusConnection::sessionBus()))
        Log::write(QStringLiteral("intents not offered: ") + *error);
    // A start with a verb and no app running: the action runs once the app is up.
    if (const std::optional<IntentCommand> command = IntentCommand::parse(m_arguments))
        runVerb(*command);
}

void AppServices::runVerb(const IntentCommand &command)
{
    // A verb's answer (the intention set, the score) has no terminal to go back to: it shows as a notification.
    const QString answer = command.perform(m_intents);
    if (!answer.isEmpty())
        m_notifier.show({QStringLiteral("intent"), QStringLiteral("Ostrelle OS"), answer, {}});
}

QString AppServices::companionName() const
{
    // Trimmed before the test, so a nickname of three spaces counts as none and gives Vellmora,
    // while one with spaces around it loses them. The windows get this as a function and so can
    // ask again after a rename.
    const QString nickname = m_model.guideNickname().trimmed();
    return nickname.isEmpty() ? QStringLiteral("Vellmora") : nickname;
}

qsizetype AppServices::slippingCount() const
{
    // Works out the whole list of slipping items and keeps just its size. Nothing is cached, so
    // each call does that work again.
    return TodaySlipping::items(m_today, m_keptDays, m_commitments, m_clock.now(), QLocale().name()).size();
}

void AppServices::walkPages()
{
    QQuickWindow *window = m_homeWindow ? m_homeWindow->window() : nullptr;
    // The walk switches pages in a real window, so without one it can't begin. The failure is
    // printed rather than logged because a bench reads standard output, and would otherwise wait
    // for a round that never comes.
    if (!window) {
        std::printf("page_walk_failed\n");
        // Standard output is fully buffered when it goes to a pipe, so each marker is flushed at
        // once; a reader would otherwise see it only when the buffer fills or the app exits.
        std::fflush(stdout);
        return;
    }
    // The walk reports through signals after this function has returned, so a member owns it. The
    // lambdas are connected before start(), so that the first switch isn't missed.
    m_pageWalk = std::make_unique<PageWalk>(m_clock, m_defaults, *window);
    // The first round meets every page for the first time; the next show them again. Each round's first switch is
    // announced before its time, so a bench can read the app's memory at the rounds' edges.
    QObject::connect(m_pageWalk.get(), &PageWalk::switched,
                     [announced = 1](Page::Id page, qint64 milliseconds, int round) mutable {
                         // announced lives in the connected lambda and starts at 1, so round 1
                         // gets no marker. When the first switch of round 2 comes in,
                         // page_walk_round=2 is printed ahead of that switch's time, and the other
                         // switches of the round print their time alone.
                         if (round != announced) {
                             announced = round;
                             std::printf("page_walk_round=%d\n", round);
                         }
                         std::printf("%s=%s %lld\n", round == 1 ? "page_first_switch_ms" : "page_switch_ms",
                                     qPrintable(Page::raw(page)), static_cast<long long>(milliseconds));
                         std::fflush(stdout);
                     });
    QObject::connect(m_pageWalk.get(), &PageWalk::finished, [] {
        std::printf("page_walk_done\n");
        std::fflush(stdout);
    });
    // VELLMORA_PAGE_WALK_PACED: the walk waits after each round for a line on standard input, so that the session
    // bench does between the rounds what a user does besides switching pages, and reads the memory then.
    if (qEnvironmentVariableIsSet("VELLMORA_PAGE_WALK_PACED")) {
        QObject::connect(m_pageWalk.get(), &PageWalk::roundEnded, [](int round) {
            std::printf("page_walk_round_ended=%d\n", round);
            std::fflush(stdout);
        });
        // Set before start(), so that the walk is paced from its first round on. The
        // page_walk_round_ended marker tells the bench when a line is due.
        m_pageWalk->paceByLinesFrom(STDIN_FILENO);
    }
    // VELLMORA_PAGE_WALK holds the number of rounds, two when it holds none (at most five).
    const int rounds = std::clamp(qEnvironmentVariableIntValue("VELLMORA_PAGE_WALK"), 2, 5);
    // The walk is given the page stored in the settings; no stored text becomes an empty string,
    // and a text that names no page gives defaultPage. rounds is 2 for a value that is empty, not
    // a number or 1, stays 3 for 3 and is cut to 5 for 9, so at least one round of repeat switches
    // follows the first.
    m_pageWalk->start(Page::fromRaw(m_defaults.text(Page::key).value_or(QString())).value_or(Page::defaultPage),
                      rounds);
}

void AppServices::tellUnsavedSettings()
{
    // std::exchange sets the flag and returns its old value: the first call gets false and goes
    // on, later ones get true and leave. As the flag is set before the alert opens, a save that
    // fails while it is on screen doesn't raise a second one.
    if (std::exchange(m_toldUnsaved, true))
        return;
    m_alerts.present({tr("Ostrelle OS can't save your settings"),
                      tr("Changes you make now will be lost when it quits. Check that your disk isn't full and "
                         "that your home folder can be written to."),
                      {tr("OK")},
                      Alert::Style::Warning});
}

// Lists the user's data for m_localData, which does the export and the erase. It runs while
// m_registry is being initialised, so m_defaults, m_today and m_chat must be built by then. A
// feature that stores something under a new key has to make it known to the registry, by the
// constant its store uses where there is one, or the erase won't know of it.
LocalDataRegistry AppServices::userData()
{
    LocalDataRegistry registry;
    registry.addSettings({QStringLiteral("habitsV1"), QStringLiteral("habitLogV1"), QStringLiteral("partnerName"),
                          QStringLiteral("youStore"), QStringLiteral("dharma"), QStringLiteral("commitmentsV1"),
                          QStringLiteral("emailLinkSentAt"), QStringLiteral("accountEmail")});
    registry.addSettings(VisionData::settingsKeys());
    registry.addSettings(
        {PrayerStore::savedKey, PrayerStore::amenDaysKey, Prayers::addressKey, TodayPrayerCardModel::useTraditionKey});
    registry.addSettings({GuideStore::installedKey, GuideStore::answersKey});
    registry.addSettings({TodayLayout::key, NextStepChoice::skippedKey, NextStepChoice::focusGoalKey});
    registry.addRecord(KeptDays::settingsKey);
    // The answer to the app's own calendar question: erased with the rest, so it is asked again.
    registry.addSettings({CalendarPermission::key});
    // A keychain item is found by service and account together, so both texts must match the ones
    // it was saved under; a difference would leave the entry in the keychain.
    registry.addKeychainItem(QStringLiteral("app.torvanel.vellmora-quibra"), QStringLiteral("emailLinkVerifier"));
    registry.addKeychainItem(QStringLiteral("app.torvanel.vellmora-quibra"), QStringLiteral("supabase-refresh-token"));
    registry.addFile(m_today.visionFolder());
    registry.addFile(m_chat.vaultPath());
    registry.addKeychainItem(ChatVault::service, ChatVault::account);
    // Copies that the settings store and the chat store have set aside still hold the user's data,
    // so each path is registered beside the live files. The two lists joined are one temporary,
    // which the loop keeps alive to its end.
    for (const QString &copy : m_defaults.setAsideCopies() + m_chat.setAsideCopies())
        registry.addFile(copy);
    return registry;
}

LocalData::Hooks AppServices::eraseHooks()
{
    // The hooks are filled by position: lock test, the two stores' discards, quit. The last three
    // have the same shape, so a swap would compile unnoticed. The lambdas look up the members when
    // called, so building them in the initialiser of m_localData is early enough.
    return {[this] { return m_lock.isLocked(); }, [this] { m_today.discardForErase(); },
            [this] { m_chat.discardForErase(); },
            [this] {
                // exit() just tells the event loop to stop and then returns here, so the
                // delegate's closing steps are called first, while the members are still in place.
                m_delegate.willTerminate();
                QCoreApplication::exit(0);
            }};
}

// The feature assemblies of the composition root: every connection between two subsystems is made here, feature
// by feature, once every member of AppServices is built. A subsystem announces what happened through its signals
// and takes what it needs through its constructor; only this file joins them.
#include "AppServices.h"

#include "HomeWindowController.h"
#include "HostManifests.h"
#include "Language.h"
#include "Servers.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

// The singletons every window's views reach, given to the root view's engine.
void AppServices::wireViews()
{
    // The root view's engine reaches the user's scene and the language picker of this run.
    SceneSetting::provide(m_engine, m_scene);
    // The backdrop draws the scenes of the insights' catalogue.
    SceneSetting::setCatalogue(&RankSheetModel::backdropFor);
    // The round faces draw the figures' small pictures from the companion's catalogue.
    ChosenFigure::setPictures([](const QString &figure) {
        const QString path = Vellmoras::picturePath(figure, false);
        return QFile::exists(path) ? QUrl(QStringLiteral("qrc") + path) : QUrl();
    });
    ChosenFigure::provide(m_engine, m_chosenFigure);
    LanguagePickerModel::provide(m_engine, m_languagePicker);
}

// Settings that cannot be saved are told once per run, from the event loop.
void AppServices::wireSettingsStore(QCoreApplication &app)
{
    if (!m_defaults.savesChanges())
        QMetaObject::invokeMethod(
            &app, [this] { tellUnsavedSettings(); }, Qt::QueuedConnection);
    QObject::connect(
        &m_defaults, &SqliteDefaults::writeFailed, &app, [this] { tellUnsavedSettings(); }, Qt::QueuedConnection);
}

// The day: the habits count in today's record, the day's close is celebrated, the rhythm decides again when voice
// mode closes or the welcome is finished, and the rhythm's and the reminders' requests for the home window reach the
// delegate.
void AppServices::wireDay()
{
    m_today.setHabitTally(&m_habits);
    m_today.setDayCloseAnnouncer(&m_celebrations);
    QObject::connect(&m_rhythm, &DayRhythm::todayRequested, &m_delegate, &AppDelegate::showHome);
    // The rhythm's checks are timed to the moments of the day; what it reads without a signal tells it here.
    QObject::connect(&m_voiceMode, &VoiceModeController::openChanged, &m_rhythm, &DayRhythm::recheck);
    QObject::connect(&m_model, &AppModel::onboardedChanged, &m_rhythm, &DayRhythm::recheck);
    QObject::connect(&m_notifications, &MacNotifications::homeRequested, &m_delegate, &AppDelegate::showHome);
}

// Blocking: the model mirrors the blocker and the lock, a hidden app or a page sent away is counted and announced,
// and the browsers' pages reach the blocker through our extension's host, found by the browsers through their
// manifests. The redirect panel's outcome is connected as the panel is made (makeRedirect).
void AppServices::wireBlocking(const Paths &paths)
{
    QObject::connect(&m_blocker, &Blocker::changed, &m_blocking, &BlockingHooks::syncBlocks);
    QObject::connect(&m_blocker, &Blocker::blocked, &m_blocking, &BlockingHooks::blockHeld);
    QObject::connect(&m_lock, &Lock::changed, &m_blocking, &BlockingHooks::syncLock);
    m_blocker.setSitePages(m_pages);
    m_browserBridge.listen();
    HostManifests::install(paths,
                           QCoreApplication::applicationDirPath() + QStringLiteral("/vellmora-quibra-browser-host"));
}

std::unique_ptr<RedirectController> AppServices::makeRedirect()
{
    auto redirect = std::make_unique<RedirectController>(m_clock, m_speechWhenVoiceOn, m_redirectPanel);
    QObject::connect(redirect.get(), &RedirectController::finished, &m_blocking, &BlockingHooks::redirectFinished);
    return redirect;
}

// The settings pages: their summaries follow what the companion remembers and whether today has an intention, and
// the language can't change during the self-lock.
void AppServices::wireSettingsPages()
{
    QObject::connect(&m_chat, &ChatStore::profileChanged, &m_settingsPage, [this] {
        m_settingsPage.setMemoryCount(int(m_chat.profile().about.value_or(QStringList()).size()));
    });
    m_settingsPage.setMemoryCount(int(m_chat.profile().about.value_or(QStringList()).size()));
    QObject::connect(&m_today, &TodayStore::daysChanged, &m_daySettings, &DaySettings::rhythmChanged);
    QObject::connect(&m_model, &AppModel::lockedUntilChanged, &m_languagePicker,
                     [this] { m_languagePicker.setLocked(m_model.lockedUntil().has_value()); });
}

// The live call: its window shows its face, and the talk bar and the companion's header follow its phase.
void AppServices::wireCall()
{
    m_callWindow.attach(m_call, m_callFace);
    QObject::connect(&m_call, &VellmoraCall::phaseChanged, &m_chatBar, &ChatBarModel::callChanged);
    QObject::connect(&m_call, &VellmoraCall::phaseChanged, &m_companionHeader,
                     [this] { m_companionHeader.setOnCall(m_call.active()); });
}

// The companion's presence follows the stores it reads; its speaking is connected as the speaker is made.
void AppServices::wireCompanion()
{
    m_presenceFacts.follow(m_presence);
    // A vault that waits for its key, or a change not yet written, is tried again when a keyring appears or unlocks.
    QObject::connect(&m_secretServiceWatch, &SecretServiceWatch::changed, &m_chat, &ChatStore::keychainChanged);
}

// Voice: the floating button opens voice mode, voice mode continues in the chat page.
void AppServices::wireVoice()
{
    QObject::connect(&m_voiceButton, &VoiceButtonController::openRequested, &m_delegate, &AppDelegate::startVoiceMode);
    QObject::connect(&m_voiceMode, &VoiceModeController::chatRequested, &m_delegate, &AppDelegate::showChat);
}

// The speaker, made on its first use: the model shows its voice, and the companion's presence shows it speaking
// while its voice plays.
std::unique_ptr<Speaker> AppServices::makeSpeaker()
{
    const QUrl server = Servers::production();
    Speaker::Outputs outputs;
    outputs.player = std::make_unique<MediaClipPlayer>(m_soundOutput);
    outputs.voiceId = [this] { return m_vellmoras.currentVoice(); };
    outputs.persona = [this]() -> std::optional<QString> {
        if (const auto persona = m_vellmoras.persona())
            return persona->id;
        return std::nullopt;
    };
    auto speaker =
        std::make_unique<Speaker>([server] { return server; }, [this] { return m_account.validAccessToken(); },
                                  m_authoriser, m_network, m_clock, std::move(outputs));
    QObject::connect(speaker.get(), &Speaker::modeChanged, &m_model,
                     [this](const Speaker::Mode &mode) { m_model.setVoice(mode); });
    QObject::connect(speaker.get(), &Speaker::speakingChanged, &m_presence,
                     [this, played = speaker.get()] { m_presence.setSpeaking(played->speaking()); });
    return speaker;
}

// The look: closing its answer's bubble silences what is being said, a deeper meaning asked of the answer is
// talked through in the chat, and what a look's capture and reading freed goes back once its panels are put away.
void AppServices::wireLook()
{
    QObject::connect(&m_look.overlay(), &OverlayController::bubbleClosed, &m_delegate, [this] { m_speech.stop(); });
    QObject::connect(&m_look.overlay(), &OverlayController::deeperAsked, &m_delegate, &AppDelegate::openDeeper);
    for (const auto changed : {&OverlayController::phaseChanged, &OverlayController::askChanged})
        QObject::connect(&m_look.overlay(), changed, &m_memoryRelease, &IdleMemoryRelease::request);
}

// The account: the model mirrors it, a signed-in sync and every change of the account start a phone sync pass, and
// every request to the maker's server gets the user's token and reply language through the one authoriser.
void AppServices::wireAccount()
{
    QObject::connect(&m_account, &Account::changed, &m_accountHooks, &AccountHooks::syncAccount);
    QObject::connect(&m_accountHooks, &AccountHooks::syncedSignedIn, &m_phoneSync, [this] { m_phoneSync.run(); });
    QObject::connect(&m_account, &Account::changed, &m_phoneSync, [this] { m_phoneSync.run(); });
    m_authoriser.setProvider(
        [hooks = QPointer<AccountHooks>(&m_accountHooks)] { return AccountHooks::accessToken(hooks); });
    m_authoriser.setLanguage([this] { return AppLanguage::current(m_defaults).code; });
    m_authoriser.allowOrigin(m_model.serverURL());
    // The wisdom site's search carries the account too, but never to an origin that is not https.
    if (WisdomSite::mayCarryToken(m_wisdomClient.origin()))
        m_authoriser.allowOrigin(m_wisdomClient.origin());
}

// The shell: the menus' choices reach the delegate, the model gets its actions, the tray menu follows the figure
// and the speak-aloud flag, and the life-cycle's events (a later start, the session ending, power-off) reach the
// delegate. The home window's close is connected as the window is made (makeHome). What the pages shown and left
// freed goes back once the user stays on one.
void AppServices::wireShell(QCoreApplication &app, SingleInstance &instance)
{
    QObject::connect(&m_defaults, &Defaults::changed, &m_memoryRelease, [this](const QString &key) {
        if (key == Page::key)
            m_memoryRelease.request();
    });
    m_shell.setDelegate(&m_delegate);
    m_model.install({.account = &m_accountHooks,
                     .credits = &m_accountHooks,
                     .blocking = &m_blocking,
                     .look = &m_delegate,
                     .reflection = &m_reflection,
                     .speech = &m_speech});
    QObject::connect(&m_model, &AppModel::figureChanged, &m_delegate, &AppDelegate::figureChanged);
    QObject::connect(&m_model, &AppModel::voiceOnChanged, &m_delegate, &AppDelegate::voiceOnChanged);

    QObject::connect(&m_shutdown, &ShutdownWatch::shuttingDown, &m_delegate, &AppDelegate::systemWillPowerOff);
    // A later start's verb is an action for the desktop; anything else goes to the delegate.
    QObject::connect(&instance, &SingleInstance::received, &m_delegate, [this](const QStringList &arguments) {
        if (const std::optional<IntentCommand> command = IntentCommand::parse(arguments))
            runVerb(*command);
        else
            m_delegate.handleForwarded(arguments);
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &m_delegate, &AppDelegate::willTerminate);
    // Answers typed into a journal card since its last "Next" are saved before the day store's last write.
    QObject::connect(&m_delegate, &AppDelegate::terminating, &m_journalPage, &JournalPageModel::keepWritten);
    QObject::connect(&m_delegate, &AppDelegate::terminating, &m_todayPage, &TodayPageModel::keepWritten);
    // No window is asked first: nothing may hold up the end of a session.
    QObject::connect(&m_termination, &TerminationSignals::terminationRequested, &app,
                     [] { QCoreApplication::exit(0); });
}

// A journal card, made by the journal page for each half it shows: its reply through the model's reflection, read
// aloud while the companion speaks, its dictation through a listener of its own.
std::unique_ptr<JournalCard> AppServices::makeJournalCard(bool evening)
{
    return std::make_unique<JournalCard>(
        evening,
        JournalCard::Services{m_today, m_model.reflection(), m_speech, m_clock, [this] { return m_model.voiceOn(); },
                              [this] { return m_look.makeListener(); }, [this] { return companionName(); },
                              [this] { Page::show(m_defaults, Page::Id::Today); }});
}

std::unique_ptr<HomeWindowControl> AppServices::makeHome(AppModel &homeModel)
{
    auto home = std::make_unique<HomeWindowController>(HomeWindowController::Parts{
        m_engine, homeModel, m_defaults, m_systemAppearance, m_events, m_stats, m_ranks, m_mainMenu, m_pageViews,
        m_sidebarDay, m_celebrations, m_companionHeader, m_essence, m_statFacts, m_statTalk});
    QObject::connect(home.get(), &HomeWindowController::closed, &m_delegate, &AppDelegate::homeWindowClosed);
    QObject::connect(home.get(), &HomeWindowController::closed, &m_memoryRelease, &IdleMemoryRelease::request);
    m_homeWindow = home.get();
    return home;
}

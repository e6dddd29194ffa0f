/*
 * Starts the application in a numbered sequence and afterwards turns hot keys, menu commands,
 * forwarded arguments, window events and callback addresses into calls on the controllers and
 * neighbours it was given. The state kept here is a handful of flags plus the hot keys; the flags
 * decide, among other things, whether the tray menu may be rebuilt, whether a Rudiz Ov run is
 * already going and whether the last saves were done. A quit goes through shouldTerminate(), then
 * willTerminate(), then the shell's exit. Two coroutines can outlive the call that starts them, so
 * they check that the delegate still exists before touching its members again.
 */
#include "AppDelegate.h"

#include "AccountErrorText.h"
#include "AccountLink.h"
#include "AlertPresenter.h"
#include "AppModel.h"
#include "AuthCallback.h"
#include "BlockingHooks.h"
#include "Blocker.h"
#include "ChatStore.h"
#include "ChatSummariser.h"
#include "Clock.h"
#include "CursorHalo.h"
#include "DayRhythm.h"
#include "DeeperMeaning.h"
#include "Defaults.h"
#include "DrawCanvas.h"
#include "HomeEvents.h"
#include "HomeWindowControl.h"
#include "HotKey.h"
#include "Language.h"
#include "LaunchArguments.h"
#include "LiveIsland.h"
#include "Lock.h"
#include "Log.h"
#include "LookHandlers.h"
#include "MacNotifications.h"
#include "Neighbours.h"
#include "OverlayController.h"
#include "Page.h"
#include "PhoneSync.h"
#include "QuitDecision.h"
#include "RedirectController.h"
#include "RudizOvController.h"
#include "ServerCheck.h"
#include "ShellMenus.h"
#include "ShellSurface.h"
#include "SpeechOutput.h"
#include "Support.h"
#include "TodayStore.h"
#include "UpdatePrompt.h"
#include "Updates.h"
#include "VellmoraCall.h"
#include "VoiceButtonController.h"
#include "VoiceModeController.h"

// Apart from the server address and the account pointer, the parts are held by reference, directly
// or inside the two structs, so they must outlive the delegate.
AppDelegate::AppDelegate(Services services, Controllers controllers, Neighbours &neighbours, ShellSurface &shell,
                         AppModel &model, AccountLink &accountLink, Account *account, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_controllers(controllers)
    , m_neighbours(neighbours)
    , m_shell(shell)
    , m_model(model)
    , m_accountLink(accountLink)
    , m_account(account)
{}

// Defined here, where HotKey.h is included: the header only forward-declares HotKey, and
// destroying the unique_ptrs in m_hotKeys needs the complete type.
AppDelegate::~AppDelegate() = default;

void AppDelegate::didFinishLaunching()
{
    // The hot key handlers below capture this guarded pointer instead of the plain one. It turns
    // null when the delegate is destroyed, so a key callback arriving after that does nothing.
    QPointer<AppDelegate> self(this);

    // 1-3: who is running, the default appearance, the menu bar.
    m_running = true;
    m_shell.setDarkAppearance();
    m_shell.buildMainMenu();

    // 4-5: local notifications and the updater.
    m_neighbours.notifications.start();
    m_neighbours.updates.start();

    // 6: the tray icon and its menu.
    m_shell.createStatusItem();
    // Has to be set before the next call, since rebuildStatusMenu() does nothing while this flag
    // is false and the new tray icon would get no menu here.
    m_statusItem = true;
    rebuildStatusMenu();

    // 7: the three global hot keys, in this order.
    m_hotKeys.push_back(std::make_unique<HotKey>(
        m_services.keys, Qt::Key_Space, HotKey::controlOption,
        [self] {
            if (self)
                self->hotKeyDown();
        },
        [self] {
            if (self)
                self->hotKeyUp();
        }));
    m_hotKeys.push_back(std::make_unique<HotKey>(m_services.keys, Qt::Key_B, HotKey::controlOption, [self] {
        if (self)
            self->blockFront();
    }));
    m_hotKeys.push_back(std::make_unique<HotKey>(m_services.keys, Qt::Key_A, HotKey::controlOption, [self] {
        if (self)
            self->startRudizOv();
    }));

    // 8: the look and voice actions were installed in the model by the composition root.

    // 9: the floating voice button.
    VoiceButtonController &button = m_neighbours.voiceButton;
    // A button that is switched off is still shown when its live state is Tucked; it is hidden
    // when neither holds.
    if (button.enabled() || button.state().live == VoiceButtonController::Live::Tucked)
        button.show();
    else
        button.orderOut();

    // 10: the daily rhythm.
    m_neighbours.rhythm.start();

    // 11-12: unblocking and the tray menu's figure and speak-aloud flag were connected by the composition root.

    // 13-14: the login item, the phone sync, the saved sign-in.
    m_accountLink.readLoginItem();
    m_neighbours.phoneSync.start(m_account);
    // The returned task is not awaited, so launching carries on once it suspends; the steps below
    // cannot rely on the sign-in having been restored.
    m_accountLink.restoreAndSync();

    // 15-17: the home window's close, the overlay's actions and the speaker's mode were connected by the
    // composition root.

    // 18: the blocker starts, and the model shows its lists.
    m_controllers.blocker.start();
    // Comes after start(), so that the model gets the lists as they stand once the blocker is
    // running.
    m_controllers.blocking.syncBlocks();

    // 19-20: screen recording and the other permissions.
    m_accountLink.screenRecordingPreflight();
    m_accountLink.refreshPermissions();

    // 21: a self-lock still running resumes.
    m_controllers.lock.resume();
    m_controllers.blocking.syncLock();

    // 22: speech and the journal reply were installed in the model by the composition root.

    // 23: the system's power-off is observed by the composition root, which calls systemWillPowerOff().

    // 24: the server's health.
    checkServer();

    // 25: the home window, unless the session started us at login.
    if (m_launchedAtLogin) {
        setPolicy(ActivationPolicy::Accessory);
    } else {
        m_controllers.home->show();
    }
    Log::write(QStringLiteral("launch finished loginItem=") +
               (m_launchedAtLogin ? QStringLiteral("yes") : QStringLiteral("no")));
}

void AppDelegate::firstQuibra()
{
    runQuibra(LookHandlers::firstQuibraQuestion);
}

void AppDelegate::setPolicy(ActivationPolicy policy)
{
    m_shell.setActivationPolicy(policy);
}

void AppDelegate::showHome()
{
    // The policy changes first because Accessory allows no visible window.
    setPolicy(ActivationPolicy::Regular);
    m_controllers.home->show();
}

void AppDelegate::reopen()
{
    showHome();
}

void AppDelegate::homeWindowClosed()
{
    setPolicy(ActivationPolicy::Accessory);
}

void AppDelegate::showChat()
{
    Page::show(m_services.defaults, Page::Id::Chat);
    showHome();
}

void AppDelegate::figureChanged()
{
    // Queued, so a menu command that changes the figure returns before the tray menu is replaced.
    // Qt drops the call if the delegate is destroyed in between.
    QMetaObject::invokeMethod(this, &AppDelegate::rebuildStatusMenu, Qt::QueuedConnection);
}

void AppDelegate::voiceOnChanged()
{
    // Speech stops at once, ahead of the queued menu rebuild; turning the flag on starts nothing.
    if (!m_model.voiceOn())
        m_controllers.speech.stop();
    QMetaObject::invokeMethod(this, &AppDelegate::rebuildStatusMenu, Qt::QueuedConnection);
}

void AppDelegate::didBecomeActive()
{
    m_accountLink.refreshPermissions();
    if (m_accountLink.signedIn())
        m_accountLink.loadCredits();
    checkServer();
}

void AppDelegate::open(const QList<QUrl> &urls)
{
    if (const std::optional<QUrl> url = AuthCallback::first(urls))
        signInFromCallback(*url);
}

// The url is taken by value because the coroutine's frame must keep its own copy across the wait,
// when the caller's list may be gone.
QCoro::Task<> AppDelegate::signInFromCallback(QUrl url)
{
    QPointer<AppDelegate> self(this);
    const std::optional<AccountError> error = co_await m_accountLink.handleCallback(url);
    // The delegate may have been destroyed during the wait, so no member is read before this
    // check.
    if (!self)
        co_return;
    if (!error) {
        Log::write(QStringLiteral("account signed in via email link"));
        showHome();
        co_return;
    }
    Log::write(QStringLiteral("account email link failed"));
    Alert alert;
    alert.title = ::tr("Couldn't sign you in");
    alert.text = accountErrorText(*error);
    m_services.alerts.present(alert);
}

void AppDelegate::handleForwarded(const QStringList &arguments)
{
    const LaunchArguments parsed = LaunchArguments::parse(arguments);
    if (parsed.isReopen()) {
        reopen();
        return;
    }
    if (!parsed.urls.isEmpty())
        open(parsed.urls);
    if (!parsed.verbs.isEmpty())
        Log::write(QStringLiteral("intent verb not offered yet"));
}

bool AppDelegate::shouldTerminate()
{
    // The decision depends on the lock, its end and whether the system is shutting down;
    // systemWillPowerOff() has to have run by now for a shutdown to count.
    const QuitDecision decision =
        QuitDecision::decide(m_controllers.lock.isLocked(), m_systemIsQuitting, m_controllers.lock.until());
    if (!decision.terminate && decision.alert)
        m_services.alerts.present(*decision.alert);
    return decision.terminate;
}

void AppDelegate::willTerminate()
{
    if (m_terminated)
        return;
    // Set before the work, so a second call returns above even if it comes from a slot of
    // terminating().
    m_terminated = true;
    if (!m_neighbours.today.isErased())
        Q_EMIT terminating();
    m_neighbours.today.flush();
    // A call still running is recorded in the conversation before its thread is remembered.
    m_neighbours.call.endAtQuit();
    m_neighbours.chatSummariser.rememberCurrent();
    // Written after the call has ended and been recorded, so that record is part of the flush.
    m_neighbours.chat.flushAtQuit();
    Updates &updates = m_neighbours.updates;
    // The swap is begun for an update that is Ready, unless one is already under way; its result
    // is kept in installing, the same member this condition tests.
    if (!updates.installing && updates.state().kind == Updates::State::Kind::Ready)
        updates.installing = updates.swapAfterQuit(false);
    Log::write(QStringLiteral("quit"));
}

void AppDelegate::requestQuit()
{
    // A refusal leaves before willTerminate(), so m_terminated stays false and a later quit still
    // makes its last saves.
    if (!shouldTerminate())
        return;
    willTerminate();
    m_shell.exit();
}

void AppDelegate::rebuildStatusMenu()
{
    if (m_statusItem)
        m_shell.setStatusMenu(ShellMenus::statusMenu(m_model.figures, m_model.figure(), m_model.voiceOn()));
}

void AppDelegate::perform(MenuCommand command, const QString &argument)
{
    switch (command) {
    case MenuCommand::About:
        m_shell.showAbout();
        return;
    case MenuCommand::CheckForUpdates:
        // The prompt gets requestQuit() as its way out, so a quit it triggers passes the lock
        // decision and the last saves like one from the menu.
        m_controllers.updatePrompt.checkNow([this] { requestQuit(); });
        return;
    case MenuCommand::OpenSettings:
        Page::show(m_services.defaults, Page::Id::Settings);
        showHome();
        return;
    case MenuCommand::ShowHome:
        showHome();
        return;
    case MenuCommand::Hide:
        m_shell.hideApplication();
        return;
    case MenuCommand::Terminate:
        requestQuit();
        return;
    case MenuCommand::Cut:
        m_shell.edit(EditAction::Cut);
        return;
    case MenuCommand::Copy:
        m_shell.edit(EditAction::Copy);
        return;
    case MenuCommand::Paste:
        m_shell.edit(EditAction::Paste);
        return;
    case MenuCommand::SelectAll:
        m_shell.edit(EditAction::SelectAll);
        return;
    case MenuCommand::ToggleImmersive:
        m_controllers.home->toggleImmersive();
        return;
    case MenuCommand::Close:
        m_shell.closeWindow();
        return;
    case MenuCommand::Minimize:
        m_shell.minimizeWindow();
        return;
    case MenuCommand::ShowShortcuts:
        m_controllers.home->show();
        m_neighbours.events.postShowShortcuts();
        return;
    case MenuCommand::ContactSupport: {
        ShellSurface *shell = &m_shell;
        Support::contact([shell](QUrl url) { shell->openUrl(url); });
        return;
    }
    case MenuCommand::Quibra:
        quibra();
        return;
    case MenuCommand::StartRudizOv:
        startRudizOv();
        return;
    case MenuCommand::VoiceMode:
        startVoiceMode();
        return;
    case MenuCommand::BlockFront:
        blockFront();
        return;
    case MenuCommand::PickFigure:
        m_model.setFigure(argument);
        return;
    case MenuCommand::ToggleVoice:
        m_model.setVoiceOn(!m_model.voiceOn());
        return;
    }
}

void AppDelegate::hotKeyDown()
{
    m_controllers.look.hotKeyDown();
}

void AppDelegate::hotKeyUp()
{
    m_controllers.look.hotKeyUp();
}

void AppDelegate::askFromHome()
{
    m_controllers.look.askFromHome();
}

void AppDelegate::runQuibra(const std::optional<QString> &preset)
{
    m_controllers.look.runQuibra(preset);
}

void AppDelegate::blockFront()
{
    m_controllers.blocking.blockFront();
}

void AppDelegate::startVoiceMode()
{
    m_neighbours.voiceMode.show(m_controllers.speech);
}

void AppDelegate::startRudizOv()
{
    // A second start is ignored while the panel is open or a run is still waiting in begin(); the
    // flag covers the time before there is a panel.
    if (m_controllers.rudizOv->hasPanel() || m_aligning)
        return;
    // Set before the coroutine starts, since that may run to its end within the call and clear the
    // flag itself.
    m_aligning = true;
    runRudizOv();
}

QCoro::Task<> AppDelegate::runRudizOv()
{
    QPointer<AppDelegate> self(this);
    LiveIsland::Activity activity;
    activity.id = QStringLiteral("aligning");
    activity.symbol = QStringLiteral("sparkles");
    activity.title = QStringLiteral("Your Vellmora is reading your screen");
    m_neighbours.island.set(activity);
    const std::optional<QString> error = co_await m_controllers.rudizOv->begin(m_services.server);
    if (!self)
        co_return;
    // Cleared on success and on error alike; left set, it would block each later start.
    m_aligning = false;
    m_neighbours.island.remove(QStringLiteral("aligning"));
    if (error) {
        m_controllers.overlay.prepare(QString());
        m_controllers.overlay.showError(*error, QPointF(120, 120));
        m_controllers.overlay.dismiss(6.0);
    }
}

void AppDelegate::checkServer()
{
    m_controllers.serverCheck.check();
}

void AppDelegate::openDeeper(const Answer &answer)
{
    m_neighbours.chat.talkItThrough(DeeperMeaning::focus(answer));
    showHome();
}

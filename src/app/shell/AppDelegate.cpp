#include "AppDelegate.h"

#include "AccountLink.h"
#include "AlertPresenter.h"
#include "AppModel.h"
#include "AuthCallback.h"
#include "BlockingHooks.h"
#include "Blocker.h"
#include "ChatStore.h"
#include "Clock.h"
#include "CursorHalo.h"
#include "DayRhythm.h"
#include "DeeperMeaning.h"
#include "Defaults.h"
#include "DrawCanvas.h"
#include "HomeEvents.h"
#include "HomeWindowControl.h"
#include "HotKey.h"
#include "JournalReply.h"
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
#include "Speaker.h"
#include "Support.h"
#include "TodayStore.h"
#include "Updates.h"
#include "VoiceButtonController.h"
#include "VoiceModeController.h"

namespace {

QPointer<AppDelegate> running;

} // namespace

AppDelegate::AppDelegate(Services services, Neighbours &neighbours, ShellSurface &shell, AppModel &model,
                         AccountLink &accountLink, Account *account, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_neighbours(neighbours)
    , m_shell(shell)
    , m_model(model)
    , m_accountLink(accountLink)
    , m_account(account)
{
    // In the order of the fields; nothing else happens here.
    m_overlay = std::make_unique<OverlayController>(m_services.clock);
    m_blocker = std::make_unique<Blocker>(m_services.defaults);
    m_canvas = std::make_unique<DrawCanvas>();
    m_halo = std::make_unique<CursorHalo>(m_services.clock);
    m_lock = std::make_unique<Lock>(m_services.defaults, m_services.clock);
    QPointer<AppDelegate> self(this);
    auto say = [self](QString text, std::function<void()> done) {
        if (self)
            self->speaker().say(text, std::move(done));
    };
    // The speaker is made on first use; nothing speaks before it exists.
    auto stopSpeaking = [self] {
        if (self && self->m_speaker)
            self->m_speaker->stop();
    };
    auto rudizOv = [self] {
        if (self)
            self->startRudizOv();
    };
    auto hide = [self] {
        if (self)
            self->m_shell.hideApplication();
    };
    m_look = std::make_unique<LookHandlers>(LookHandlers::Services{
        m_services.clock, *m_overlay, *m_canvas, *m_halo, m_model, m_services.keys, m_services.network,
        m_services.server, m_services.look, say, stopSpeaking, rudizOv, hide});
    m_blocking = std::make_unique<BlockingHooks>(
        BlockingHooks::Parts{m_model, *m_blocker, *m_lock, *m_overlay, m_neighbours.island, m_neighbours.today,
                             m_services.defaults, m_services.clock, m_services.alerts},
        [this]() -> RedirectController & { return redirect(); });
}

AppDelegate::~AppDelegate() = default;

AppDelegate *AppDelegate::current()
{
    return running.data();
}

Speaker &AppDelegate::speaker()
{
    if (!m_speaker) {
        const QUrl server = m_services.server;
        QPointer<AppDelegate> self(this);
        m_speaker = std::make_unique<Speaker>([server] { return server; },
                                              [self]() -> QCoro::Task<std::optional<QString>> {
                                                  if (!self || !self->m_services.accessToken)
                                                      co_return std::nullopt;
                                                  co_return co_await self->m_services.accessToken();
                                              },
                                              m_services.authoriser, m_services.network, m_services.clock);
    }
    return *m_speaker;
}

HomeWindowControl &AppDelegate::home()
{
    if (!m_home)
        m_home = m_shell.createHome(m_model);
    return *m_home;
}

RudizOvController &AppDelegate::rudizOv()
{
    if (!m_rudizOv) {
        QPointer<AppDelegate> self(this);
        m_rudizOv = std::make_unique<RudizOvController>(
            *m_blocker,
            [self](QString text, std::function<void()> done) {
                if (self && self->m_model.voiceOn())
                    self->speaker().say(text, std::move(done));
                else if (done)
                    done();
            },
            [self] {
                if (self)
                    self->speaker().stop();
            });
    }
    return *m_rudizOv;
}

RedirectController &AppDelegate::redirect()
{
    if (!m_redirect) {
        QPointer<AppDelegate> self(this);
        m_redirect = std::make_unique<RedirectController>(
            m_services.clock,
            [self](QString text) {
                if (self && self->m_model.voiceOn())
                    self->speaker().say(text, [] {});
            },
            [self] {
                if (self)
                    self->speaker().stop();
            });
    }
    return *m_redirect;
}

void AppDelegate::didFinishLaunching()
{
    QPointer<AppDelegate> self(this);

    // 1-3: who is running, the default appearance, the menu bar.
    running = this;
    m_shell.setDarkAppearance();
    m_shell.buildMainMenu();

    // 4-5: local notifications and the updater.
    m_neighbours.notifications.start();
    m_neighbours.updates.start();

    // 6: the tray icon and its menu.
    m_shell.createStatusItem();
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

    // 8: the look and voice hooks.
    m_model.ask = [self] {
        if (self)
            self->askFromHome();
    };
    m_model.rudizOv = [self] {
        if (self)
            self->startRudizOv();
    };
    m_model.firstQuibra = [self] {
        if (self)
            self->runQuibra(LookHandlers::firstQuibraQuestion);
    };
    m_model.startVoiceMode = [self] {
        if (self)
            self->startVoiceMode();
    };

    // 9: the floating voice button.
    VoiceButtonController &button = m_neighbours.voiceButton;
    button.open = [self] {
        if (self)
            self->startVoiceMode();
    };
    if (button.enabled() || button.state().live == VoiceButtonController::Live::Tucked)
        button.show();
    else
        button.orderOut();

    // 10: the daily rhythm.
    m_neighbours.rhythm.start([self] { return self && self->m_model.onboarded(); });

    // 11: unblocking.
    m_blocking->installUnblock();

    // 12: the figure and the speak-aloud flag rebuild the tray menu on the next turn of the event loop.
    connect(&m_model, &AppModel::figureChanged, this,
            [this] { QMetaObject::invokeMethod(this, &AppDelegate::rebuildStatusMenu, Qt::QueuedConnection); });
    connect(&m_model, &AppModel::voiceOnChanged, this, [this] {
        if (!m_model.voiceOn())
            speaker().stop();
        QMetaObject::invokeMethod(this, &AppDelegate::rebuildStatusMenu, Qt::QueuedConnection);
    });

    // 13-14: the account, the phone sync, the chat store's server, the saved sign-in, the login item.
    m_accountLink.install();
    m_neighbours.phoneSync.start(m_account);
    const QUrl server = m_services.server;
    m_neighbours.chat.server = [server] { return server; };
    m_accountLink.restoreAndSync();

    // 15: closing the home window leaves the tray only.
    ShellSurface *shell = &m_shell;
    home().setOnClose([shell] { shell->setActivationPolicy(ActivationPolicy::Accessory); });

    // 16: the overlay's close and deeper-meaning actions.
    m_overlay->onClose = [self] {
        if (self)
            self->speaker().stop();
    };
    m_overlay->onDeeper = [self](Answer answer) {
        if (self)
            self->openDeeper(answer);
    };

    // 17: the speaker's mode goes to the model.
    speaker().onModeChange = [self](Speaker::Mode mode) {
        if (self)
            self->m_model.setVoice(mode);
    };

    // 18: blocking and the redirect panel; the blocker starts.
    m_blocking->lookInProgress = [self] { return self && self->m_look->lookInProgress(); };
    m_blocking->beep = [shell] { shell->beep(); };
    m_blocking->installBlocking();
    m_blocker->start();
    m_blocking->syncBlocks();

    // 19-20: screen recording and the other permissions.
    m_accountLink.screenRecordingPreflight();
    m_accountLink.refreshPermissions();

    // 21: a self-lock still running resumes.
    m_blocking->installLock();
    m_lock->resume();
    m_blocking->syncLock();

    // 22: speech and the journal reply (the credit hooks came with the account).
    m_model.speak = [self](QString text, std::function<void()> done) {
        if (self)
            self->speaker().say(text, std::move(done));
        else if (done)
            done();
    };
    m_model.stopSpeaking = [self] {
        if (self)
            self->speaker().stop();
    };
    m_model.reflect = &JournalReply::reply;

    // 23: the system's power-off is observed by the composition root, which calls systemWillPowerOff().

    // 24: the server's health.
    checkServer();

    // 25: the home window, unless the session started us at login.
    if (m_launchedAtLogin) {
        setPolicy(ActivationPolicy::Accessory);
    } else {
        home().show();
    }
    Log::write(QStringLiteral("launch finished loginItem=") +
               (m_launchedAtLogin ? QStringLiteral("yes") : QStringLiteral("no")));
}

void AppDelegate::setPolicy(ActivationPolicy policy)
{
    m_shell.setActivationPolicy(policy);
}

void AppDelegate::showHome()
{
    setPolicy(ActivationPolicy::Regular);
    home().show();
}

void AppDelegate::reopen()
{
    showHome();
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

QCoro::Task<> AppDelegate::signInFromCallback(QUrl url)
{
    QPointer<AppDelegate> self(this);
    const std::optional<QString> error = co_await m_accountLink.handleCallback(url);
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
    alert.text = *error;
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
    const QuitDecision decision = QuitDecision::decide(m_lock->isLocked(), m_systemIsQuitting, m_lock->until());
    if (!decision.terminate && decision.alert)
        m_services.alerts.present(*decision.alert);
    return decision.terminate;
}

void AppDelegate::willTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    m_neighbours.today.flush();
    ChatStore &chat = m_neighbours.chat;
    if (chat.hasRememberTask())
        chat.cancelRememberTask();
    if (const std::optional<QString> thread = chat.currentID())
        chat.remember(*thread);
    Updates &updates = m_neighbours.updates;
    if (!updates.installing && updates.state().kind == Updates::State::Kind::Ready)
        updates.installing = updates.swapAfterQuit(false);
    Log::write(QStringLiteral("quit"));
}

void AppDelegate::requestQuit()
{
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

void AppDelegate::perform(const QString &action, const QString &argument)
{
    if (action == QStringLiteral("quibra")) {
        quibra();
    } else if (action == QStringLiteral("startRudizOv")) {
        startRudizOv();
    } else if (action == QStringLiteral("voiceModeMenu")) {
        startVoiceMode();
    } else if (action == QStringLiteral("blockFront")) {
        blockFront();
    } else if (action == QStringLiteral("pickFigure")) {
        m_model.setFigure(argument);
    } else if (action == QStringLiteral("toggleVoice")) {
        m_model.setVoiceOn(!m_model.voiceOn());
    } else if (action == QStringLiteral("showHome")) {
        showHome();
    } else if (action == QStringLiteral("openSettings")) {
        m_services.defaults.setText(Page::key, QStringLiteral("settings"));
        showHome();
    } else if (action == QStringLiteral("showShortcuts")) {
        home().show();
        m_neighbours.events.postShowShortcuts();
    } else if (action == QStringLiteral("toggleImmersive")) {
        home().toggleImmersive();
    } else if (action == QStringLiteral("contactSupport")) {
        ShellSurface *shell = &m_shell;
        Support::contact([shell](QUrl url) { shell->openUrl(url); });
    } else if (action == QStringLiteral("checkForUpdates")) {
        checkForUpdates();
    } else if (action == QStringLiteral("terminate")) {
        requestQuit();
    }
}

QCoro::Task<> AppDelegate::checkForUpdates()
{
    QPointer<AppDelegate> self(this);
    Updates &updates = m_neighbours.updates;
    co_await updates.check(false);
    if (!self)
        co_return;
    const Updates::State state = updates.state();
    Alert alert;
    using Kind = Updates::State::Kind;
    if (state.kind == Kind::Available && state.release) {
        alert.title = QStringLiteral("Ostrelle OS ") + state.release->version + QStringLiteral(" is ready");
        alert.text = !state.release->notes.isEmpty()
                         ? state.release->notes
                         : QStringLiteral("Download the new version from torvanel.app and open it to replace this "
                                          "one. Your data and permissions stay.");
        alert.buttons = {::tr("Download"), ::tr("Later")};
        if (m_services.alerts.present(alert) == 0) {
            // Only an https address is handed to the desktop, never another scheme from the manifest.
            if (state.release->url.scheme() == QStringLiteral("https"))
                m_shell.openUrl(state.release->url);
        }
    } else if (state.kind == Kind::Failed) {
        alert.title = ::tr("Couldn't check for updates");
        alert.text = ::tr("Check your connection and try again.");
        m_services.alerts.present(alert);
    } else if (state.kind == Kind::Ready && state.release) {
        alert.title = trf("Ostrelle OS %@ is ready", state.release->version);
        alert.text = ::tr("Relaunch to update. Your data and permissions stay.");
        alert.buttons = {::tr("Relaunch to update"), ::tr("Later")};
        if (m_services.alerts.present(alert) == 0 && updates.state().kind == Kind::Ready &&
            updates.swapAfterQuit(true)) {
            updates.installing = true;
            requestQuit();
        }
    } else {
        alert.title = ::tr("You're up to date");
        alert.text = QStringLiteral("Ostrelle OS ") + Updates::currentVersion() + QStringLiteral(" (") +
                     QString::number(Updates::currentBuild()) + QStringLiteral(") is the newest version.");
        m_services.alerts.present(alert);
    }
}

void AppDelegate::hotKeyDown()
{
    m_look->hotKeyDown();
}

void AppDelegate::hotKeyUp()
{
    m_look->hotKeyUp();
}

void AppDelegate::askFromHome()
{
    m_look->askFromHome();
}

void AppDelegate::runQuibra(const std::optional<QString> &preset)
{
    m_look->runQuibra(preset);
}

void AppDelegate::blockFront()
{
    m_blocking->blockFront();
}

void AppDelegate::startVoiceMode()
{
    QPointer<AppDelegate> self(this);
    m_neighbours.voiceMode.show(
        [self](QString text, std::function<void()> done) {
            if (self)
                self->speaker().say(text, std::move(done));
            else if (done)
                done();
        },
        [self] {
            if (self)
                self->speaker().stop();
        },
        [self] {
            if (!self)
                return;
            self->m_services.defaults.setText(Page::key, QStringLiteral("chat"));
            self->showHome();
        });
}

void AppDelegate::startRudizOv()
{
    if (rudizOv().hasPanel() || m_aligning)
        return;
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
    const std::optional<QString> error = co_await rudizOv().begin(m_services.server);
    if (!self)
        co_return;
    m_aligning = false;
    m_neighbours.island.remove(QStringLiteral("aligning"));
    if (error) {
        m_overlay->prepare(QString());
        m_overlay->showError(*error, QPointF(120, 120));
        m_overlay->dismiss(6.0);
    }
}

void AppDelegate::checkServer()
{
    if (!m_serverCheck)
        m_serverCheck = std::make_unique<ServerCheck>(m_services.network, m_services.server, m_model);
    m_serverCheck->check();
}

void AppDelegate::openDeeper(const Answer &answer)
{
    m_neighbours.chat.talkItThrough(DeeperMeaning::focus(answer));
    showHome();
}

#pragma once

#include "ActivationPolicy.h"
#include "Answer.h"
#include "LookServices.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AccountLink;
class Account;
class AlertPresenter;
class AppModel;
class BlockingHooks;
class Blocker;
class Clock;
class CursorHalo;
class Defaults;
class DrawCanvas;
class GlobalKeys;
class HomeWindowControl;
class HotKey;
class Lock;
class LookHandlers;
class OverlayController;
class QNetworkAccessManager;
class RedirectController;
class RequestAuthoriser;
class RudizOvController;
class ServerCheck;
class ShellSurface;
class Speaker;
struct Neighbours;

// The application's spine: owns the long-lived controllers of the shell, runs the launch sequence in its
// fixed order, fills the central model's hooks and answers the life-cycle callbacks (reopen, activation,
// addresses to open, quitting). Lives on the GUI thread.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        Defaults &defaults;
        Clock &clock;
        AlertPresenter &alerts;
        GlobalKeys &keys;
        QNetworkAccessManager &network;
        // Gives the speaker's requests the user's token where it may go.
        RequestAuthoriser &authoriser;
        QUrl server; // the maker's API server
        // The account's valid access token, for the speaker's server voice; none when signed out.
        std::function<QCoro::Task<std::optional<QString>>()> accessToken;
        // The screen look's capture, text reading, request, dictation, essence and permission guide.
        LookServices look = {};
    };

    // account may be null while the account client is not part of the build.
    AppDelegate(Services services, Neighbours &neighbours, ShellSurface &shell, AppModel &model,
                AccountLink &accountLink, Account *account, QObject *parent = nullptr);
    ~AppDelegate() override;

    // The running delegate, for the intents; null before launch and after it is gone.
    static AppDelegate *current();

    // Decided before launching finishes: the session's autostart entry started the app.
    void setLaunchedAtLogin(bool atLogin) { m_launchedAtLogin = atLogin; }
    bool launchedAtLogin() const { return m_launchedAtLogin; }

    // The launch sequence.
    void didFinishLaunching();

    // Life-cycle callbacks.
    void reopen();
    void didBecomeActive();
    void open(const QList<QUrl> &urls);
    // Another start's arguments, forwarded to this instance.
    void handleForwarded(const QStringList &arguments);
    // The quit decision; shows the lock alert when it refuses.
    bool shouldTerminate();
    // The last saves. Runs once.
    void willTerminate();
    // A quit from a menu or the session: decision, last saves, end.
    void requestQuit();
    // The system is shutting down: a quit passes even during the self-lock.
    void systemWillPowerOff() { m_systemIsQuitting = true; }
    bool systemIsQuitting() const { return m_systemIsQuitting; }

    // Menu actions, by the names the menus carry.
    void perform(const QString &action, const QString &argument = {});
    void rebuildStatusMenu();

    // Operations other parts call.
    void showHome();
    void hotKeyDown();
    void hotKeyUp();
    void askFromHome();
    void runQuibra(const std::optional<QString> &preset);
    void quibra() { runQuibra(std::nullopt); }
    void startRudizOv();
    void startVoiceMode();
    void blockFront();
    void checkServer();
    void openDeeper(const Answer &answer);

    // Owned controllers; the lazy ones are made on first use.
    OverlayController &overlay() { return *m_overlay; }
    LookHandlers &look() { return *m_look; }
    DrawCanvas &canvas() { return *m_canvas; }
    CursorHalo &halo() { return *m_halo; }
    Blocker &blocker() { return *m_blocker; }
    Lock &lock() { return *m_lock; }
    BlockingHooks &blocking() { return *m_blocking; }
    Speaker &speaker();
    HomeWindowControl &home();
    RudizOvController &rudizOv();
    RedirectController &redirect();
    bool hasSpeaker() const { return m_speaker != nullptr; }
    bool hasHome() const { return m_home != nullptr; }
    bool hasRudizOv() const { return m_rudizOv != nullptr; }
    bool hasRedirect() const { return m_redirect != nullptr; }
    int hotKeyCount() const { return int(m_hotKeys.size()); }
    bool isAligning() const { return m_aligning; }

private:
    QCoro::Task<> checkForUpdates();
    QCoro::Task<> runRudizOv();
    QCoro::Task<> signInFromCallback(QUrl url);
    void setPolicy(ActivationPolicy policy);

    Services m_services;
    Neighbours &m_neighbours;
    ShellSurface &m_shell;
    AppModel &m_model;
    AccountLink &m_accountLink;
    Account *m_account;

    bool m_statusItem = false;
    std::vector<std::unique_ptr<HotKey>> m_hotKeys;
    std::unique_ptr<OverlayController> m_overlay;
    std::unique_ptr<Blocker> m_blocker;
    std::unique_ptr<DrawCanvas> m_canvas;
    std::unique_ptr<CursorHalo> m_halo;
    std::unique_ptr<Lock> m_lock;
    std::unique_ptr<LookHandlers> m_look;
    std::unique_ptr<BlockingHooks> m_blocking;
    std::unique_ptr<ServerCheck> m_serverCheck;
    std::unique_ptr<Speaker> m_speaker;
    std::unique_ptr<HomeWindowControl> m_home;
    std::unique_ptr<RudizOvController> m_rudizOv;
    std::unique_ptr<RedirectController> m_redirect;
    bool m_systemIsQuitting = false;
    bool m_launchedAtLogin = false;
    bool m_aligning = false;
    bool m_terminated = false;
};

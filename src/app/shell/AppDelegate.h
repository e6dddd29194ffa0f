#pragma once

#include "ActivationPolicy.h"
#include "Answer.h"
#include "Lazy.h"
#include "LookActions.h"
#include "MenuCommand.h"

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
class Defaults;
class GlobalKeys;
class HomeWindowControl;
class HotKey;
class Lock;
class LookHandlers;
class OverlayController;
class RedirectController;
class RudizOvController;
class ServerCheck;
class ShellSurface;
class SpeechOutput;
class UpdatePrompt;
struct Neighbours;

// The application's spine: runs the launch sequence in its fixed order over the shell's controllers, which
// the composition root makes, hands in and connects to it, carries out the looks the home window starts and
// answers the life-cycle callbacks (reopen, activation, addresses to open, quitting). Lives on the GUI thread.
class AppDelegate : public QObject, public LookActions
{
    Q_OBJECT

public:
    struct Services
    {
        Defaults &defaults;
        AlertPresenter &alerts;
        GlobalKeys &keys;
        QUrl server; // the maker's API server
    };

    // The shell's controllers; the lazy ones are made on their first use.
    struct Controllers
    {
        OverlayController &overlay;
        Blocker &blocker;
        Lock &lock;
        LookHandlers &look;
        BlockingHooks &blocking;
        UpdatePrompt &updatePrompt;
        // Everything the delegate says aloud, through the speaker.
        SpeechOutput &speech;
        Lazy<HomeWindowControl> &home;
        Lazy<RudizOvController> &rudizOv;
        ServerCheck &serverCheck;
    };

    // account may be null while the account client is not part of the build.
    AppDelegate(Services services, Controllers controllers, Neighbours &neighbours, ShellSurface &shell,
                AppModel &model, AccountLink &accountLink, Account *account, QObject *parent = nullptr);
    ~AppDelegate() override;

    // Launching has begun: this delegate is the one running.
    bool isRunning() const { return m_running; }

    // Decided before launching finishes: the session's autostart entry started the app.
    void setLaunchedAtLogin(bool atLogin) { m_launchedAtLogin = atLogin; }
    bool launchedAtLogin() const { return m_launchedAtLogin; }

    // The launch sequence.
    void didFinishLaunching();

    // Life-cycle callbacks.
    void reopen();
    // The user closed the home window: the tray is left.
    void homeWindowClosed();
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

    // The one dispatch of the menus' commands; the argument is the figure for PickFigure.
    void perform(MenuCommand command, const QString &argument = {});
    void rebuildStatusMenu();

    // The model's figure or speak-aloud flag changed: the tray menu follows on the next turn of the event loop;
    // turning speaking aloud off silences what is being said.
    void figureChanged();
    void voiceOnChanged();

    // Operations other parts call.
    void showHome();
    // The chat page in the home window (voice mode continues there).
    void showChat();
    void hotKeyDown();
    void hotKeyUp();
    void askFromHome();
    void runQuibra(const std::optional<QString> &preset);
    void quibra() { runQuibra(std::nullopt); }
    void startRudizOv();
    void startVoiceMode() override;
    void blockFront();
    void checkServer();
    void openDeeper(const Answer &answer);

    // The home window's looks.
    void ask() override { askFromHome(); }
    void firstQuibra() override;
    void rudizOv() override { startRudizOv(); }

    int hotKeyCount() const { return int(m_hotKeys.size()); }
    bool isAligning() const { return m_aligning; }

Q_SIGNALS:
    // The last saves begin: what is written on screen but not yet saved is saved now, before the stores' last
    // write. Not told after "Erase everything", which leaves nothing to save.
    void terminating();

private:
    QCoro::Task<> runRudizOv();
    QCoro::Task<> signInFromCallback(QUrl url);
    void setPolicy(ActivationPolicy policy);

    Services m_services;
    Controllers m_controllers;
    Neighbours &m_neighbours;
    ShellSurface &m_shell;
    AppModel &m_model;
    AccountLink &m_accountLink;
    Account *m_account;

    bool m_statusItem = false;
    std::vector<std::unique_ptr<HotKey>> m_hotKeys;
    bool m_systemIsQuitting = false;
    bool m_launchedAtLogin = false;
    bool m_running = false;
    bool m_aligning = false;
    bool m_terminated = false;
};

#pragma once

#include "AutostartEntry.h"
#include "CreditsClient.h"
#include "Paths.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class Account;
class AppModel;
class BrowserOpener;
class Clock;
class Defaults;
class PermissionProbe;
class QNetworkAccessManager;
class RequestAuthoriser;

// The bodies of the account, permission, login-item and credit hooks of AppModel, and the mirror of
// the account into the model. The application delegate creates one at launch and calls install();
// the hooks hold this object weakly and do nothing (or answer "Not ready." for billing) once it is gone.
class AccountHooks : public QObject
{
    Q_OBJECT

public:
    static QString appID() { return QStringLiteral("app.torvanel.vellmora-quibra"); }

    // executable: the program the autostart entry starts (this process's own file when empty).
    AccountHooks(Account &account, AppModel &model, Defaults &defaults, Paths paths, QNetworkAccessManager &network,
                 Clock &clock, BrowserOpener &browser, RequestAuthoriser &authoriser, PermissionProbe &permissions,
                 QString executable = {}, QStringList billingHosts = CreditsClient::configuredBillingHosts(),
                 QObject *parent = nullptr);

    // Fills the hooks, sets the account's change callback and the authoriser's token and language sources,
    // lets the token go to the model's server, and reads the login item's status into the model.
    void install();
    // Restores the saved sign-in, then mirrors the account into the model.
    QCoro::Task<> restoreAndSync();

    void syncAccount();
    void refreshPermissions();
    // Asks the screen-capture status once at launch and requests access the first time it is missing.
    void screenRecordingPreflight();
    void setOpenAtLogin(bool on);
    // Reads the gem balance and plans into the model.
    QCoro::Task<> loadCredits();
    bool signedIn() const;

    // A "torvanelquibra://auth-callback" address: handed to the waiting provider sign-in (which reports
    // its own outcome through its hook), else completed as an e-mail link. None on success, else the
    // text to show.
    QCoro::Task<std::optional<QString>> handleCallback(QUrl url);

    // Run when the account sync finds the user signed in, beside the credits (the phone sync).
    std::function<QCoro::Task<>()> syncWhenSignedIn;

private:
    static QCoro::Task<std::optional<QString>> signInWith(QPointer<AccountHooks> self, QString provider);
    static QCoro::Task<std::optional<QString>> sendCode(QPointer<AccountHooks> self, QString email, bool create);
    static QCoro::Task<std::optional<QString>> verifyCode(QPointer<AccountHooks> self, QString email, QString code);
    static QCoro::Task<> requestMicAndSpeech(QPointer<AccountHooks> self);
    static QCoro::Task<std::optional<QString>> openBilling(QPointer<AccountHooks> self, QString path, QJsonObject body,
                                                           QString unavailable);
    static QCoro::Task<std::optional<QString>> accessToken(QPointer<AccountHooks> self);
    // Signed out: no balance and no plans.
    void clearCredits();

    Account &m_account;
    AppModel &m_model;
    Defaults &m_defaults;
    Paths m_paths;
    RequestAuthoriser &m_authoriser;
    PermissionProbe &m_permissions;
    AutostartEntry m_autostart;
    CreditsClient m_credits;
};

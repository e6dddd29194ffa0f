#pragma once

#include "AccountActions.h"
#include "AutostartEntry.h"
#include "CreditActions.h"
#include "CreditsClient.h"
#include "Paths.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

class Account;
class AppModel;
class BrowserOpener;
class Clock;
class Defaults;
class PermissionProbe;
class QNetworkAccessManager;
class RequestAuthoriser;

// The model's account and credit actions, and the mirror of the account into the model. The composition
// root makes one, installs it in the model and connects the account's changes to syncAccount(); the application
// delegate reads the login item at launch. Work in flight holds this object weakly and ends quietly (or answers
// that billing is not ready) once it is gone.
class AccountHooks : public QObject, public AccountActions, public CreditActions
{
    Q_OBJECT

public:
    static QString appID() { return QStringLiteral("app.torvanel.vellmora-quibra"); }

    // executable: the program the autostart entry starts (this process's own file when empty).
    AccountHooks(Account &account, AppModel &model, Defaults &defaults, Paths paths, QNetworkAccessManager &network,
                 Clock &clock, BrowserOpener &browser, RequestAuthoriser &authoriser, PermissionProbe &permissions,
                 QString executable = {}, QStringList billingHosts = CreditsClient::configuredBillingHosts(),
                 QObject *parent = nullptr);

    // Reads the login item's status into the model.
    void readLoginItem();
    // The token the account hands out, or none once these hooks are gone.
    static QCoro::Task<std::optional<QString>> accessToken(QPointer<AccountHooks> self);
    // Restores the saved sign-in, then mirrors the account into the model.
    QCoro::Task<> restoreAndSync();

    // Mirrors the account into the model; runs when the account changed.
    void syncAccount();
    void refreshPermissions();
    // Asks the screen-capture status once at launch and requests access the first time it is missing.
    void screenRecordingPreflight();

    QCoro::Task<AccountActions::Failure> signInWith(QString provider) override;
    QCoro::Task<AccountActions::Failure> sendCode(QString email) override;
    QCoro::Task<AccountActions::Failure> registerWithEmail(QString email) override;
    QCoro::Task<AccountActions::Failure> verifyCode(QString email, QString code) override;
    QCoro::Task<> requestMicAndSpeech() override;
    void signOut() override;
    void setOpenAtLogin(bool on) override;

    QCoro::Task<CreditActions::Failure> buyCredits(QString pack) override;
    void refreshCredits() override;
    QCoro::Task<CreditActions::Failure> choosePlan(QString tier) override;
    QCoro::Task<CreditActions::Failure> managePlan() override;

    // Reads the gem balance and plans into the model.
    QCoro::Task<> loadCredits();
    bool signedIn() const;

    // A "torvanelquibra://auth-callback" address: handed to the waiting provider sign-in (which reports
    // its own outcome to its caller), else completed as an e-mail link. None on success, else why not.
    QCoro::Task<std::optional<AccountError>> handleCallback(QUrl url);

Q_SIGNALS:
    // The account sync found the user signed in; the credits load beside what follows it (the phone sync).
    void syncedSignedIn();

private:
    static QCoro::Task<AccountActions::Failure> signInFor(QPointer<AccountHooks> self, QString provider);
    static QCoro::Task<AccountActions::Failure> sendCodeFor(QPointer<AccountHooks> self, QString email, bool create);
    static QCoro::Task<AccountActions::Failure> verifyCodeFor(QPointer<AccountHooks> self, QString email, QString code);
    static QCoro::Task<> requestMicAndSpeechFor(QPointer<AccountHooks> self);
    static QCoro::Task<CreditActions::Failure> openBilling(QPointer<AccountHooks> self, QString path, QJsonObject body,
                                                           BillingError::Kind closed);
    // Signed out: no balance and no plans.
    void clearCredits();

    Account &m_account;
    AppModel &m_model;
    Defaults &m_defaults;
    Paths m_paths;
    PermissionProbe &m_permissions;
    AutostartEntry m_autostart;
    CreditsClient m_credits;
};

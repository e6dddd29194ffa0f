#pragma once

#include "AccountError.h"
#include "AccountKeychain.h"
#include "ProviderSignIn.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class BrowserOpener;
class Clock;
class Defaults;
class Keychain;
class QNetworkAccessManager;
class RequestAuthoriser;

// The client of the hosted authentication service shared with the phone app. It signs the user in
// (an identity provider in the system browser, an e-mailed link, or the 6-digit code of the same
// e-mail), keeps the session (the access token in memory only, the refresh token in the keychain),
// hands out a fresh access token, signs out, reads the user's id and sends requests to the service's
// REST tables. Lives on the GUI thread, one instance for the whole process.
class Account : public QObject
{
    Q_OBJECT
    // A provider sign-in is waiting for the browser to come back; the view offers Cancel meanwhile.
    Q_PROPERTY(bool waitingForBrowser READ waitingForBrowser NOTIFY waitingForBrowserChanged)

public:
    // The service's address and public key; either missing switches sign-in off.
    struct Config
    {
        QString url;
        QString anonKey;

        // From the build settings (and their environment overrides).
        static Config fromBuild();
    };

    // A result or the reason there is none.
    template <typename T> struct Outcome
    {
        std::optional<T> value;
        std::optional<AccountError> error;
    };

    static QString callbackURL() { return QStringLiteral("torvanelquibra://auth-callback"); }
    // Whether a URL is the sign-in return address (scheme and host; any query).
    static bool isCallback(const QUrl &url);

    Account(Keychain &keychain, Defaults &defaults, Clock &clock, QNetworkAccessManager &network,
            BrowserOpener &browser, RequestAuthoriser &authoriser, Config config = Config::fromBuild(),
            QObject *parent = nullptr);
    ~Account() override;

    bool isConfigured() const;
    // Signed in exactly when a refresh token is held.
    bool signedIn() const { return m_refreshCache.has_value(); }
    std::optional<QString> email() const { return m_email; }

    // Reads the saved sign-in once; concurrent callers share one keychain read.
    QCoro::Task<> loadSavedSession();
    // Opens the provider's sign-in page in the browser and waits for the return address.
    QCoro::Task<std::optional<AccountError>> signIn(QString provider);
    // Asks the service to e-mail a code and a link; create lets it make a new user.
    QCoro::Task<std::optional<AccountError>> sendCode(QString email, bool create);
    QCoro::Task<std::optional<AccountError>> completeEmailLink(QUrl url);
    QCoro::Task<std::optional<AccountError>> verify(QString email, QString code);
    // The current access token, refreshed when 60 s or less remain; none when signed out or the
    // refresh failed. Concurrent callers share one refresh.
    QCoro::Task<std::optional<QString>> validAccessToken();
    void signOut();
    // The "sub" of the access token.
    QCoro::Task<std::optional<QString>> userID();
    // A request to the service's REST tables: path below "rest/v1/" with its query.
    QCoro::Task<Outcome<QByteArray>> rest(QByteArray method, QString path, std::optional<QByteArray> body = {},
                                          std::optional<QString> prefer = {});

    bool waitingForBrowser() const { return !m_webSession.isNull(); }
    // Hands the return address to the waiting provider sign-in; false when none waits.
    bool deliverCallback(const QUrl &url);
    // The in-app Cancel of a waiting provider sign-in.
    Q_INVOKABLE void cancelSignIn();

    // Why the service refused a reply, from its message (may be none) and the HTTP status.
    static AccountError friendly(const std::optional<QString> &message, int status);

Q_SIGNALS:
    // After every successful sign-in, every stored refresh and every sign-out.
    void changed();
    void waitingForBrowserChanged();
    // The one keychain read of loadSavedSession() has been applied.
    void savedSessionLoaded();
    // The one refresh of the access token under way has ended, either way.
    void refreshEnded();

private:
    struct Post
    {
        std::optional<QJsonObject> reply;
        std::optional<AccountError> error;
        std::optional<int> status; // the HTTP status of a refused reply
    };

    std::optional<QUrl> serviceURL() const;
    std::optional<QString> anonKey() const;
    std::optional<QUrl> resolve(const QString &path) const;
    QCoro::Task<Post> post(QString path, QJsonObject body);
    // Sends the refresh token for a new access token and stores the answer.
    QCoro::Task<std::optional<QString>> refreshAccess();
    QCoro::Task<std::optional<AccountError>> store(QJsonObject reply);
    // POSTs the PKCE code exchange.
    QCoro::Task<Post> exchange(QString code, QString verifier);
    QCoro::Task<std::optional<AccountError>> exchangeCode(QString code, QString verifier);
    void clearSession();
    void setWebSession(ProviderSignIn *session);
    // Ends the waiting provider sign-in with the return address (none: cancelled); false when none waits.
    bool endWebSession(std::optional<QUrl> callback);

    AccountKeychain m_keychain;
    Defaults &m_defaults;
    Clock &m_clock;
    QNetworkAccessManager &m_network;
    BrowserOpener &m_browser;
    RequestAuthoriser &m_authoriser;
    Config m_config;

    std::optional<QString> m_email;
    std::optional<QString> m_accessToken;
    QDateTime m_expiresAt; // invalid: the distant past
    std::optional<QString> m_refreshCache;
    bool m_refreshLoaded = false;
    bool m_loadingSession = false;
    // A refresh of the access token is under way; callers meanwhile wait for it rather than spend the same
    // refresh token twice.
    bool m_refreshing = false;
    QPointer<ProviderSignIn> m_webSession;
    int m_signOutCount = 0;
};

/*
 * Signs a user in to an account service over HTTP and keeps the session, with the access token in
 * memory, the refresh token in the keychain and the e-mail address in the settings. A browser
 * sign-in, an e-mail link and a typed code each end in store, which replaces the whole session.
 * Requests made for the user get their token from validAccessToken, which reads the saved session
 * once and lets concurrent callers share one refresh. Work that waits notes the sign-out count or
 * holds a guarded pointer to the account, because a sign-out or the account's destruction can
 * happen before it resumes.
 */
#include "Account.h"

#include "BrowserOpener.h"
#include "BuildInfo.h"
#include "Clock.h"
#include "Defaults.h"
#include "HttpExchange.h"
#include "Json.h"
#include "Log.h"
#include "Pkce.h"
#include "RequestAuthoriser.h"
#include "Servers.h"
#include "SessionReply.h"

#include <QCoroSignal>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

const QString emailKey = QStringLiteral("accountEmail");
const QString linkSentAtKey = QStringLiteral("emailLinkSentAt");
constexpr auto serviceTimeout = 20s;
// Rows of the service's tables may run longer than its sign-in answers.
constexpr qint64 tablesBodyLimit = 4 * 1024 * 1024;
constexpr qint64 freshMargin = 60 * 1000;    // a token with more left than this is reused
constexpr qint64 linkLifetime = 3600 * 1000; // an e-mail link is good for an hour

// sendCode and verify both pass the address through here, so a code asked for with capitals or
// stray spaces still matches the address it is verified with.
QString normalisedEmail(const QString &email)
{
    return email.trimmed().toLower();
}

// The value of a query item that is present and not empty.
std::optional<QString> queryValue(const QUrl &url, const QString &name)
{
    const QUrlQuery query(url);
    if (!query.hasQueryItem(name))
        return std::nullopt;
    const QString value = query.queryItemValue(name, QUrl::FullyDecoded);
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

// co_return moves from what it is given, so a member is handed over as a copy.
std::optional<QString> copy(const std::optional<QString> &value)
{
    return value;
}

// A refused refresh that will not succeed on a later try: the service turned the refresh token down.
// Time-outs and rate limits are passing states, like a lost connection.
bool isDefinitiveRefusal(std::optional<int> status)
{
    // No status means no HTTP answer came, which says nothing about the token. So 400 and 401 are
    // definitive, while 408, 429, 503 and a lost connection leave the session in place.
    return status && *status >= 400 && *status <= 499 && *status != 408 && *status != 429;
}

} // namespace

Account::Config Account::Config::fromBuild()
{
    return {BuildInfo::supabaseURL(), BuildInfo::supabaseAnonKey()};
}

// Only scheme and host are compared. The path and query are left to the sign-in steps, so an
// address that brings back an error counts as a callback too.
bool Account::isCallback(const QUrl &url)
{
    // QUrl lower-cases scheme and host, as the system's URL handling does.
    return url.scheme() == QLatin1String("torvanelquibra") && url.host() == QLatin1String("auth-callback");
}

// The e-mail address is read at once, but the refresh token waits for loadSavedSession, since the
// keychain answers asynchronously. An address may therefore be known before it is known whether a
// session exists.
Account::Account(Keychain &keychain, Defaults &defaults, Clock &clock, QNetworkAccessManager &network,
                 BrowserOpener &browser, RequestAuthoriser &authoriser, Config config, QObject *parent)
    : QObject(parent)
    , m_keychain(keychain)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_network(network)
    , m_browser(browser)
    , m_authoriser(authoriser)
    , m_config(std::move(config))
    , m_email(defaults.text(emailKey))
{}

Account::~Account() = default;

// Strict parsing rejects a malformed address instead of repairing it. Callers treat an empty
// result as an account service that is not configured.
std::optional<QUrl> Account::serviceURL() const
{
    if (m_config.url.isEmpty())
        return std::nullopt;
    const QUrl url(m_config.url, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

std::optional<QString> Account::anonKey() const
{
    return m_config.anonKey.isEmpty() ? std::nullopt : std::optional<QString>(m_config.anonKey);
}

bool Account::isConfigured() const
{
    return serviceURL() && anonKey();
}

std::optional<QUrl> Account::resolve(const QString &path) const
{
    auto base = serviceURL();
    if (!base)
        return std::nullopt;
    // Without the closing slash, resolving would replace the last segment of the base path. A base
    // path of /api with auth/v1/verify gives /api/auth/v1/verify, but would give /auth/v1/verify
    // if the slash were not added.
    if (!base->path().endsWith(QLatin1Char('/')))
        base->setPath(base->path() + QLatin1Char('/'));
    const QUrl relative(path);
    if (!relative.isValid())
        return std::nullopt;
    const QUrl resolved = base->resolved(relative);
    return resolved.isValid() ? std::optional<QUrl>(resolved) : std::nullopt;
}

// The wording is tested before the status, so the order of the checks matters: a 429 that says
// "expired" gives CodeRejected, and a 429 without a message gives TooManyTries. An unfamiliar
// message is passed on as the service worded it, and only an empty one falls back to the bare
// status.
AccountError Account::friendly(const std::optional<QString> &message, int status)
{
    using Kind = AccountError::Kind;
    const QString text = message.value_or(QString());
    const auto has = [&text](const char *part) { return text.contains(QLatin1String(part), Qt::CaseInsensitive); };
    if (has("signups not allowed") || has("user not found"))
        return AccountError::of(Kind::NoAccount);
    if (has("expired") || has("invalid"))
        return AccountError::of(Kind::CodeRejected);
    if (status == 429)
        return AccountError::of(Kind::TooManyTries);
    if (!text.isEmpty())
        return AccountError::refused(text);
    return AccountError::failed(Kind::Failed, status);
}

// Gives either a reply or an error. The status is filled in only when the service answered with a
// failure, which lets refreshAccess tell a refusal from a lost connection.
QCoro::Task<Account::Post> Account::post(QString path, QJsonObject body)
{
    const auto key = anonKey();
    const auto address = resolve(path);
    if (!key || !address)
        co_return Post{std::nullopt, AccountError::notConfigured(), std::nullopt};

    QNetworkRequest request(*address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("apikey", key->toUtf8());
    const HttpExchange::Result result = co_await HttpExchange::send(
        m_network, m_clock, request, "POST", QJsonDocument(body).toJson(QJsonDocument::Compact), serviceTimeout);
    if (!result.connected())
        co_return Post{std::nullopt, AccountError::connection(result.errorText), std::nullopt};

    const QJsonDocument document = QJsonDocument::fromJson(result.body);
    // A successful answer whose body is not a JSON object becomes an empty reply, not an error.
    // sendCode ignores the content, and store reports the missing tokens as NoSession.
    const QJsonObject reply = document.isObject() ? document.object() : QJsonObject();
    if (result.succeeded())
        co_return Post{reply, std::nullopt, std::nullopt};

    std::optional<QString> message;
    // The first of these keys that is present decides; the later ones are then not looked at.
    for (const char *name : {"msg", "error_description", "message"}) {
        const QString key = QString::fromLatin1(name);
        if (reply.contains(key)) {
            message = Json::toText(reply.value(key));
            break;
        }
    }
    co_return Post{std::nullopt, friendly(message, *result.status), result.status};
}

// The returned value is the error, so an empty one means success. It is also empty when a sign-out
// or the account's destruction overtakes the keychain write.
QCoro::Task<std::optional<AccountError>> Account::store(QJsonObject reply)
{
    const std::optional<SessionReply> session = SessionReply::parse(reply);
    if (!session)
        co_return AccountError::of(AccountError::Kind::NoSession);

    m_accessToken = session->accessToken;
    m_expiresAt = m_clock.now().addSecs(session->lifetime.count());
    // Memory first, so a sign-out while the keychain works is not undone when the write returns.
    m_refreshCache = session->refreshToken;
    // Marks the cache as decided, so a keychain read still under way in loadSavedSession does not
    // put the older token back.
    m_refreshLoaded = true;
    // A reply without an address, as a refresh may give, keeps the one already known.
    if (session->email) {
        m_email = session->email;
        m_defaults.setText(emailKey, *session->email);
    }
    // If the count moves during the write, say from 3 to 4, this session has been ended meanwhile
    // and must not be announced as new.
    const int signOuts = m_signOutCount;
    QPointer<Account> self(this);
    co_await m_keychain.saveRefreshToken(session->refreshToken);
    if (!self || signOuts != m_signOutCount)
        co_return std::nullopt;
    Q_EMIT changed();
    co_return std::nullopt;
}

// The verifier is the secret half of the challenge sent when the sign-in began. The service
// compares the two, so the code is of use only together with the verifier made for it.
QCoro::Task<Account::Post> Account::exchange(QString code, QString verifier)
{
    QJsonObject body;
    body.insert(QStringLiteral("auth_code"), code);
    body.insert(QStringLiteral("code_verifier"), verifier);
    return post(QStringLiteral("auth/v1/token?grant_type=pkce"), body);
}

QCoro::Task<std::optional<AccountError>> Account::exchangeCode(QString code, QString verifier)
{
    QPointer<Account> self(this);
    const Post result = co_await exchange(code, verifier);
    // The error can be returned before the check on the account because it lives in this
    // coroutine; only store needs the account to exist.
    if (result.error)
        co_return result.error;
    if (!self)
        co_return AccountError::cancelled();
    co_return co_await store(*result.reply);
}

void Account::setWebSession(ProviderSignIn *session)
{
    if (m_webSession == session)
        return;
    ProviderSignIn *previous = m_webSession;
    // The new session is in place before the old one is finished, so the older signIn, once
    // resumed, sees that the slot is no longer its own and leaves it alone.
    m_webSession = session;
    // A new sign-in replaces one still waiting; the old one ends as cancelled.
    if (previous)
        previous->finish(std::nullopt);
    Q_EMIT waitingForBrowserChanged();
}

// Opens the provider's page and then waits until the session object is finished by a callback, a
// cancellation or a newer sign-in. The verifier stays in this coroutine, so the code can be
// exchanged only by the call that opened the page.
QCoro::Task<std::optional<AccountError>> Account::signIn(QString provider)
{
    const auto base = serviceURL();
    if (!base)
        co_return AccountError::notConfigured();

    const QString verifier = Pkce::newVerifier();
    QUrl authorize = Servers::url(*base, QStringLiteral("auth/v1/authorize"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("provider"), provider);
    query.addQueryItem(QStringLiteral("redirect_to"), callbackURL());
    query.addQueryItem(QStringLiteral("code_challenge"), Pkce::challenge(verifier));
    query.addQueryItem(QStringLiteral("code_challenge_method"), Pkce::method());
    authorize.setQuery(query);

    // The session is a child of the account and is deleted with it. The guarded pointer then turns
    // null, which the check after the wait relies on.
    QPointer<ProviderSignIn> session = new ProviderSignIn(this);
    setWebSession(session);
    if (!m_browser.open(authorize)) {
        setWebSession(nullptr);
        session->deleteLater();
        co_return AccountError::of(AccountError::Kind::BrowserFailed);
    }

    QPointer<Account> self(this);
    // A session that is already finished will not send its signal again, so waiting for it here
    // would never end.
    if (!session->isDone())
        co_await qCoro(session.data(), &ProviderSignIn::finished);
    if (!self || !session)
        co_return AccountError::cancelled();
    const std::optional<QUrl> callback = session->callback();
    // endWebSession has usually emptied the slot by now, or a newer sign-in may hold it. It is
    // cleared only if it still belongs to this call.
    if (m_webSession == session)
        setWebSession(nullptr);
    session->deleteLater();
    if (!callback)
        co_return AccountError::cancelled();

    if (const auto error = queryValue(*callback, QStringLiteral("error_description")))
        co_return AccountError::refused(*error);
    if (const auto code = queryValue(*callback, QStringLiteral("code")))
        co_return co_await exchangeCode(*code, verifier);
    co_return AccountError::of(AccountError::Kind::NoReturn);
}

// Empties the slot before finishing the session, so code that resumes finds no sign-in waiting.
// False tells the caller of deliverCallback that no browser sign-in was there to take the address.
bool Account::endWebSession(std::optional<QUrl> callback)
{
    ProviderSignIn *session = m_webSession;
    if (!session)
        return false;
    m_webSession = nullptr;
    Q_EMIT waitingForBrowserChanged();
    session->finish(std::move(callback));
    return true;
}

bool Account::deliverCallback(const QUrl &url)
{
    return endWebSession(url);
}

void Account::cancelSignIn()
{
    endWebSession(std::nullopt);
}

QCoro::Task<std::optional<AccountError>> Account::sendCode(QString email, bool create)
{
    const QString verifier = Pkce::newVerifier();
    // The callback address travels inside another address's query, so its own colon and slashes
    // must be escaped. The last argument adds four characters that toPercentEncoding otherwise
    // leaves as they are; a hyphen, for example, becomes %2D.
    const QString returnAddress =
        QString::fromLatin1(QUrl::toPercentEncoding(callbackURL(), QByteArray(), QByteArrayLiteral("-._~")));
    QPointer<Account> self(this);
    QJsonObject body;
    body.insert(QStringLiteral("email"), normalisedEmail(email));
    body.insert(QStringLiteral("create_user"), create);
    body.insert(QStringLiteral("code_challenge"), Pkce::challenge(verifier));
    body.insert(QStringLiteral("code_challenge_method"), Pkce::method());
    const Post result = co_await post(QStringLiteral("auth/v1/otp?redirect_to=") + returnAddress, body);
    if (result.error)
        co_return result.error; // the earlier link's verifier stays
    if (!self)
        co_return std::nullopt;
    // completeEmailLink needs the time and the verifier of the same link, so both are written only
    // after the service has accepted the request.
    m_defaults.setDate(linkSentAtKey, m_clock.now());
    co_await m_keychain.saveEmailLinkVerifier(verifier);
    co_return std::nullopt;
}

QCoro::Task<std::optional<AccountError>> Account::completeEmailLink(QUrl url)
{
    // QUrlQuery does not read a plus sign as a space, so "Link+expired" is turned into "Link
    // expired" here.
    if (auto error = queryValue(url, QStringLiteral("error_description")))
        co_return AccountError::refused(error->replace(QLatin1Char('+'), QLatin1Char(' ')));
    const auto code = queryValue(url, QStringLiteral("code"));
    if (!code)
        co_return AccountError::of(AccountError::Kind::LinkWithoutCode);

    QPointer<Account> self(this);
    const std::optional<QString> verifier = co_await m_keychain.loadEmailLinkVerifier();
    if (!self)
        co_return AccountError::cancelled();
    const std::optional<QDateTime> sentAt = m_defaults.date(linkSentAtKey);
    // A link sent at 10:00:00 is accepted at 10:59:59 and refused at 11:00:00. The time or the
    // verifier is also missing when the link was asked for on another device or has already been
    // used.
    if (!verifier || !sentAt || sentAt->msecsTo(m_clock.now()) >= linkLifetime)
        co_return AccountError::of(AccountError::Kind::LinkFromElsewhere);

    const Post result = co_await exchange(*code, *verifier);
    if (result.error)
        co_return result.error; // the link stays usable
    if (!self)
        co_return AccountError::cancelled();
    // The code has been spent by now, so the time and verifier go before the session is stored.
    // Opening the same link again ends in LinkFromElsewhere.
    m_defaults.remove(linkSentAtKey);
    co_await m_keychain.removeEmailLinkVerifier();
    if (!self)
        co_return AccountError::cancelled();
    co_return co_await store(*result.reply);
}

// Separators are dropped, so "123 456" is sent as "123456". Fewer than six digits end in ShortCode
// without a request.
QCoro::Task<std::optional<AccountError>> Account::verify(QString email, QString code)
{
    QString digits;
    for (const QChar c : code)
        if (c.isNumber())
            digits += c;
    if (digits.size() < 6)
        co_return AccountError::of(AccountError::Kind::ShortCode);

    QPointer<Account> self(this);
    QJsonObject body;
    body.insert(QStringLiteral("type"), QStringLiteral("email"));
    body.insert(QStringLiteral("email"), normalisedEmail(email));
    body.insert(QStringLiteral("token"), digits);
    const Post result = co_await post(QStringLiteral("auth/v1/verify"), body);
    if (result.error)
        co_return result.error;
    if (!self)
        co_return AccountError::cancelled();
    co_return co_await store(*result.reply);
}

// Reads the keychain at most once per account object. Callers that arrive during the read wait for
// its signal, then look at the cache themselves.
QCoro::Task<> Account::loadSavedSession()
{
    if (m_refreshLoaded)
        co_return;
    if (m_loadingSession) {
        co_await qCoro(this, &Account::savedSessionLoaded);
        co_return;
    }
    m_loadingSession = true;
    QPointer<Account> self(this);
    const std::optional<QString> token = co_await m_keychain.loadRefreshToken();
    if (!self)
        co_return;
    // A sign-in or sign-out that finished during the read wins over it.
    if (!m_refreshLoaded) {
        m_refreshCache = token;
        // Set even when the keychain held no token, so "signed out" is remembered and the next
        // call does not read again.
        m_refreshLoaded = true;
    }
    m_loadingSession = false;
    Q_EMIT savedSessionLoaded();
}

// Gives a token with more than a minute left, or nothing when signed out or when the refresh
// fails. The saved session must be loaded first, since an empty cache means signed out only after
// that.
QCoro::Task<std::optional<QString>> Account::validAccessToken()
{
    QPointer<Account> self(this);
    co_await loadSavedSession();
    if (!self || !m_refreshCache)
        co_return std::nullopt;
    // With 61 seconds left the token is reused; with exactly 60 it is refreshed, so a request does
    // not set out with a token about to lapse.
    if (m_accessToken && m_expiresAt.isValid() && m_clock.now().msecsTo(m_expiresAt) > freshMargin)
        co_return copy(m_accessToken);
    // Later callers wait for the running refresh instead of sending the same refresh token again.
    // They check everything anew afterwards, because the refresh may have failed or the user may
    // have signed out.
    if (m_refreshing) {
        co_await qCoro(this, &Account::refreshEnded);
        if (!self || !m_refreshCache || !m_accessToken || !m_expiresAt.isValid() ||
            m_clock.now().msecsTo(m_expiresAt) <= freshMargin)
            co_return std::nullopt;
        co_return copy(m_accessToken);
    }

    m_refreshing = true;
    const std::optional<QString> token = co_await refreshAccess();
    if (!self)
        co_return std::nullopt;
    // Cleared before the signal, so a caller that resumes and asks again can start a new refresh
    // instead of waiting for one that has ended.
    m_refreshing = false;
    Q_EMIT refreshEnded();
    co_return token;
}

// The refresh token must be present, as it is read without a check; validAccessToken makes sure of
// that just before calling.
QCoro::Task<std::optional<QString>> Account::refreshAccess()
{
    QPointer<Account> self(this);
    const int signOuts = m_signOutCount;
    // A copy, because a new sign-in may replace the cached token during the request. Comparing the
    // two later keeps an old refusal from ending the newer session.
    const QString sentToken = *m_refreshCache;
    QJsonObject body;
    body.insert(QStringLiteral("refresh_token"), sentToken);
    const Post result = co_await post(QStringLiteral("auth/v1/token?grant_type=refresh_token"), body);
    if (!self)
        co_return std::nullopt;
    if (result.error) {
        Log::write(QStringLiteral("account refresh failed"));
        // The service turned this refresh token down for good: keeping it would leave a signed-in look
        // with every request unauthorised. Only the session that sent it is ended.
        if (isDefinitiveRefusal(result.status) && signOuts == m_signOutCount && m_refreshCache == sentToken) {
            Log::write(QStringLiteral("account refresh refused"));
            signOut();
        }
        co_return std::nullopt;
    }
    if (signOuts != m_signOutCount)
        co_return std::nullopt; // signed out while the refresh ran
    if (co_await store(*result.reply)) {
        if (self)
            Log::write(QStringLiteral("account refresh failed"));
        co_return std::nullopt;
    }
    if (!self)
        co_return std::nullopt;
    // store also reports success when a sign-out came during its keychain write. The access token
    // has been reset by then, so the caller gets nothing.
    co_return copy(m_accessToken);
}

// Raising the count makes a running store or refreshAccess drop what it was about to announce.
// This sends no signal itself; signOut adds that.
void Account::clearSession()
{
    ++m_signOutCount;
    m_accessToken.reset();
    m_email.reset();
    m_defaults.remove(emailKey);
    m_keychain.removeRefreshToken(); // runs to its end on its own
    m_refreshCache.reset();
    m_refreshLoaded = true;
}

void Account::signOut()
{
    clearSession();
    Q_EMIT changed();
}

// Takes the "sub" field from the access token, a JSON Web Token whose second dot-separated piece
// is the payload. A token of another shape gives nothing.
QCoro::Task<std::optional<QString>> Account::userID()
{
    const std::optional<QString> token = co_await validAccessToken();
    if (!token)
        co_return std::nullopt;
    const QStringList pieces = token->split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        co_return std::nullopt;
    QString payload = pieces.at(1);
    // The payload uses the URL form of Base64 without padding. Its two special characters are
    // changed back and the length is filled up to a multiple of four, so 22 characters gain two
    // equals signs.
    payload.replace(QLatin1Char('-'), QLatin1Char('+')).replace(QLatin1Char('_'), QLatin1Char('/'));
    while (payload.size() % 4 != 0)
        payload += QLatin1Char('=');
    const auto decoded = QByteArray::fromBase64Encoding(payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        co_return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*decoded);
    if (!document.isObject())
        co_return std::nullopt;
    co_return Json::toText(document.object().value(QStringLiteral("sub")));
}

// Sends a request to the service's tables as the signed-in user. The configuration is checked
// first, so an unconfigured account never touches the keychain, and a missing token gives the same
// notConfigured error.
QCoro::Task<Account::Outcome<QByteArray>> Account::rest(QByteArray method, QString path, std::optional<QByteArray> body,
                                                        std::optional<QString> prefer)
{
    using Result = Outcome<QByteArray>;
    if (!serviceURL() || !anonKey())
        co_return Result{std::nullopt, AccountError::notConfigured()};
    QPointer<Account> self(this);
    const std::optional<QString> token = co_await validAccessToken();
    if (!self || !token)
        co_return Result{std::nullopt, AccountError::notConfigured()};
    const auto service = serviceURL();
    const auto address = resolve(QStringLiteral("rest/v1/") + path);
    const auto key = anonKey();
    if (!service || !address || !key)
        co_return Result{std::nullopt, AccountError::notConfigured()};

    QNetworkRequest request(*address);
    request.setRawHeader("apikey", key->toUtf8());
    m_authoriser.setBearer(request, token, *service);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (prefer)
        request.setRawHeader("Prefer", prefer->toUtf8());
    const HttpExchange::Result result = co_await HttpExchange::send(
        m_network, m_clock, request, method, body.value_or(QByteArray()), serviceTimeout, {}, tablesBodyLimit);
    if (!result.connected())
        co_return Result{std::nullopt, AccountError::connection(result.errorText)};
    // Unlike post, this does not read the service's message; the caller gets SyncFailed with the
    // status.
    if (!result.succeeded())
        co_return Result{std::nullopt, AccountError::failed(AccountError::Kind::SyncFailed, *result.status)};
    co_return Result{result.body, std::nullopt};
}

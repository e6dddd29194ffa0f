/*
 * Drives the account code end to end against a local fake HTTP server, with a fake clock,
 * keychain, browser and settings store, and checks sign-in, token refresh, sign-out and REST
 * calls. A typical test builds an AccountFixture, queues or fixes the server's replies, starts a
 * call on the account, moves the clock or opens a gate while the call is pending, and then awaits
 * it. The outcome is read from several sides: the returned error as view text, the requests the
 * server saw, the stored tokens and settings, and the count of announced changes. Pkce,
 * SessionReply and the error texts are also tested directly, without a server.
 */
#include "AccountErrorText.h"
#include "AccountFixture.h"
#include "HttpExchange.h"
#include "OptionalMetaTypes.h"
#include "Pkce.h"
#include "SessionReply.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrlQuery>

#include <limits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Reply = FakeHttpServer::Reply;

// Lets errorWords_data() keep an AccountError in a data column, since Qt Test stores cells as
// meta-type values. The macro specialises a Qt template, so it has to stay at global scope,
// outside the anonymous namespace below.
Q_DECLARE_METATYPE(AccountError)

namespace {

// Both the refresh of a session and the exchange of a sign-in code post to this path; the
// "grant_type" query item tells them apart ("refresh_token" or "pkce"). A count of requests to
// this path therefore includes both kinds.
const QString refreshPath = QStringLiteral("/auth/v1/token");
const QString notConfiguredText = QStringLiteral("Sign-in isn't included in this build.");
// Stands for several causes at once: no kept verifier, no kept sending time, or a link sent an
// hour ago or more. emailLinkGate_data() has a row for each.
const QString staleLinkText =
    QStringLiteral("That link is from another device or an older email. Send a new one from this computer.");

// The words the views show for an error, none for no error.
QString describe(const std::optional<AccountError> &error)
{
    // Turning "no error" into an empty string lets a test table hold success and failure in one
    // text column, with an empty cell meaning success.
    return error ? accountErrorText(*error) : QString();
}

// The query is appended as it stands, so the caller must pass it already encoded, as in
// "error_description=Access+denied". An empty query gives an address that ends in "?" and carries
// nothing.
QUrl callback(const QString &query)
{
    return QUrl(QStringLiteral("torvanelquibra://auth-callback?") + query);
}

// Looks straight into the fake keychain's items, past the gate that can hold back the account's
// own reads. A missing item gives an empty string, which is how emailLinkGate() sees that the
// verifier was removed.
QString linkVerifier(const AccountFixture &f)
{
    return f.keychain.inner.items.value(
        {QStringLiteral("app.torvanel.vellmora-quibra"), QStringLiteral("emailLinkVerifier")});
}

// A JSON Web Token whose payload is the given object, in unpadded base64url like the service's.
QString jwt(const QJsonObject &payload)
{
    // The service's tokens drop the trailing "=" and use "-" and "_" in place of "+" and "/", so
    // plain base64 here would give userID() an input of the wrong form.
    const auto part = [](const QByteArray &bytes) {
        return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    // The header and the signature are the same for every payload, so two tokens made here differ
    // only in their middle piece, the one that holds the "sub" the user ID comes from.
    return part("{\"alg\":\"HS256\"}") + QLatin1Char('.') +
           part(QJsonDocument(payload).toJson(QJsonDocument::Compact)) + QStringLiteral(".signature");
}

} // namespace

// Qt Test runs each private slot as a test; a slot named with "_data" fills the table first, and
// its partner then runs once per row. Tests that need an account build their own AccountFixture as
// a local, so no session, clock time or server reply carries over from one row to the next.
// QCOMPARE and QVERIFY return from the slot on failure, so later lines may rely on what earlier
// ones have checked.
class AccountTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pkceValues()
    {
        // The verifier is the secret half of a PKCE exchange and the challenge is its hash: the
        // challenge goes out first, the verifier only with the code. sendCode() and
        // providerSignIn() check that the two halves of a real exchange belong together.
        const QString verifier = Pkce::newVerifier();
        QCOMPARE(verifier.size(), 64);
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]+$")).match(verifier).hasMatch());
        // A constant would pass the length and alphabet checks above, so a second call has to give
        // a different value.
        QVERIFY(verifier != Pkce::newVerifier());
        // SHA-256 gives 32 bytes, or 256 bits; at 6 bits a character that is 42.7, so 43
        // characters once the padding is left off.
        QCOMPARE(Pkce::challenge(verifier).size(), 43);
        // SHA-256 of the verifier's text, in unpadded base64url.
        const QByteArray digest = QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256);
        QCOMPARE(Pkce::challenge(verifier),
                 QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
        // Pins one literal input and output, so the check doesn't rest solely on the hash computed
        // in this test.
        QCOMPARE(Pkce::challenge(QStringLiteral("dBjftJeZ4CVP-mJ92K9rmmv9qM8AQDI4pZ8g4F6xsZg")),
                 QStringLiteral("KJvOzFF0T4hEPfU3SDqBCH4bEKtTFH6nrh3ylOxhiZk"));
        // The lower-case spelling matters, as the same text is sent as "code_challenge_method" by
        // both the e-mail link and the provider sign-in.
        QCOMPARE(Pkce::method(), QStringLiteral("s256"));
    }

    // The rows fix an order of precedence as well as the texts: a missing account comes first,
    // then an expired or invalid code, then status 429, then the service's own message, and last
    // the bare status. Swapping two checks in Account::friendly() shows up in the rows that match
    // more than one of them.
    void friendlyMessages_data()
    {
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");
        const QString noAccount =
            QStringLiteral("No Torvanel account uses that email. Sign up in the Torvanel app first.");
        const QString badCode = QStringLiteral("That code has expired or isn't right. Send a new one.");
        const QString tooMany = QStringLiteral("Too many tries. Wait a minute, then send a new code.");
        QTest::newRow("signups in any case")
            << std::optional<QString>(QStringLiteral("SIGNUPS Not Allowed for otp")) << 422 << noAccount;
        QTest::newRow("user not found") << std::optional<QString>(QStringLiteral("User not found")) << 400 << noAccount;
        // Matches both the missing-account and the expired-code wording. The first must win, since
        // a new code would not help someone who has no account.
        QTest::newRow("no account before expired")
            << std::optional<QString>(QStringLiteral("user not found, token expired")) << 400 << noAccount;
        QTest::newRow("expired") << std::optional<QString>(QStringLiteral("Token has expired")) << 403 << badCode;
        QTest::newRow("invalid") << std::optional<QString>(QStringLiteral("Invalid login")) << 400 << badCode;
        // Here the message outranks the status: "expired" gives the code text even though 429
        // alone would give the one about too many tries.
        QTest::newRow("expired before 429") << std::optional<QString>(QStringLiteral("otp expired")) << 429 << badCode;
        QTest::newRow("429 without message") << std::optional<QString>() << 429 << tooMany;
        QTest::newRow("429 with other message")
            << std::optional<QString>(QStringLiteral("Rate limit")) << 429 << tooMany;
        // The word "rate" in the message isn't enough for the text about too many tries; that
        // takes status 429. With 400 the service's words pass through unchanged.
        QTest::newRow("other message") << std::optional<QString>(QStringLiteral("Email rate exceeded")) << 400
                                       << QStringLiteral("Email rate exceeded");
        // The optional holds a value, but an empty one. It has to count as no message, or the user
        // would see a blank error.
        QTest::newRow("empty message") << std::optional<QString>(QString()) << 500
                                       << QStringLiteral("Sign-in failed (HTTP 500).");
        // Status 0 gets no special wording; the number goes into the text as it is.
        QTest::newRow("no message") << std::optional<QString>() << 0 << QStringLiteral("Sign-in failed (HTTP 0).");
    }
    void friendlyMessages()
    {
        // Runs both steps in a row: Account::friendly() picks the error from message and status,
        // and accountErrorText() turns it into words. A wrong kind and a wrong wording therefore
        // fail in the same place.
        QFETCH(std::optional<QString>, message);
        QFETCH(int, status);
        QFETCH(QString, expected);
        QCOMPARE(accountErrorText(Account::friendly(message, status)), expected);
    }

    // An error holds no words of ours; the views show these for it, and the service's or network's own.
    void errorWords_data()
    {
        // The column holds the error itself, not a reply, so these rows test the wording alone.
        // Kinds built with of() carry no text or number, connection() and refused() carry text
        // that is shown unchanged, and failed() carries the status that goes into the sentence.
        QTest::addColumn<AccountError>("error");
        QTest::addColumn<QString>("words");
        using enum AccountError::Kind;
        QTest::newRow("not configured") << AccountError::notConfigured() << notConfiguredText;
        QTest::newRow("connection") << AccountError::connection(u"Host not found"_s) << u"Host not found"_s;
        QTest::newRow("refused") << AccountError::refused(u"Email link is invalid"_s) << u"Email link is invalid"_s;
        QTest::newRow("no session") << AccountError::of(NoSession) << u"Sign-in didn't return a session."_s;
        QTest::newRow("stale link") << AccountError::of(LinkFromElsewhere) << staleLinkText;
        QTest::newRow("short code") << AccountError::of(ShortCode) << u"Enter the 6-digit code from the email."_s;
        // SyncFailed and Failed both carry a status but differ in their opening words, "Sync
        // failed" and "Sign-in failed", so the user can tell which activity broke.
        QTest::newRow("sync") << AccountError::failed(SyncFailed, 503) << u"Sync failed (HTTP 503)."_s;
    }
    void errorWords()
    {
        QFETCH(AccountError, error);
        QFETCH(QString, words);
        QCOMPARE(accountErrorText(error), words);
    }

    // The message comes from the first of "msg", "error_description", "message" present in the reply.
    void refusedReplies_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("expected");
        // The message found under "msg" still goes through the friendly wording, so the user sees
        // the sentence about a missing account, not the service's text.
        QTest::newRow("msg")
            << Reply::json(422, QJsonObject{{QStringLiteral("msg"), QStringLiteral("Signups not allowed for otp")}})
            << QStringLiteral("No Torvanel account uses that email. Sign up in the Torvanel app first.");
        QTest::newRow("error_description")
            << Reply::json(400, QJsonObject{{QStringLiteral("error_description"), QStringLiteral("Bad email")},
                                            {QStringLiteral("message"), QStringLiteral("ignored")}})
            << QStringLiteral("Bad email");
        // Being present settles the choice, even when the value can't be used: "msg" is 5, so the
        // search ends there, "message" is not tried, and only the status is left for the text.
        QTest::newRow("msg present but not text")
            << Reply::json(
                   400, QJsonObject{{QStringLiteral("msg"), 5}, {QStringLiteral("message"), QStringLiteral("ignored")}})
            << QStringLiteral("Sign-in failed (HTTP 400).");
        QTest::newRow("500 empty body") << Reply::text(500, QByteArray())
                                        << QStringLiteral("Sign-in failed (HTTP 500).");
        // A body that isn't JSON yields no message, but the status still counts, so 429 keeps its
        // own text and "slow down" is not shown.
        QTest::newRow("429 not json") << Reply::text(429, "slow down")
                                      << QStringLiteral("Too many tries. Wait a minute, then send a new code.");
    }
    void refusedReplies()
    {
        // Sends each reply through a real request, so reading the body, choosing the field and
        // wording the error are tested together. sendCode() stands in for the sign-in calls here.
        QFETCH(Reply, reply);
        QFETCH(QString, expected);
        AccountFixture f;
        f.server.on("POST", QStringLiteral("/auth/v1/otp"), reply);
        QCOMPARE(describe(await(f.account->sendCode(QStringLiteral("a@b.c"), false))), expected);
    }

    void notConfigured_data()
    {
        // Either part missing makes the account count as not configured; the address and the key
        // are both needed.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::newRow("no address") << QString() << QStringLiteral("key");
        QTest::newRow("no key") << QStringLiteral("http://127.0.0.1:9") << QString();
        QTest::newRow("neither") << QString() << QString();
    }
    void notConfigured()
    {
        QFETCH(QString, url);
        QFETCH(QString, key);
        AccountFixture f;
        // A second account is made with the row's address and key. It shares the fixture's
        // settings, keychain and clock, so what is stored below is what it finds.
        auto account = f.makeAccount({url, key});
        QVERIFY(!account->isConfigured());
        // A fresh sending time and a verifier are stored so that completeEmailLink() has no
        // missing or old link to complain about, and the configuration text is what remains.
        f.defaults.setDate(QStringLiteral("emailLinkSentAt"), f.clock.now());
        f.keychain.inner.items.insert(
            {QStringLiteral("app.torvanel.vellmora-quibra"), QStringLiteral("emailLinkVerifier")}, QStringLiteral("v"));

        QCOMPARE(describe(await(account->sendCode(QStringLiteral("a@b.c"), true))), notConfiguredText);
        QCOMPARE(describe(await(account->verify(QStringLiteral("a@b.c"), QStringLiteral("123456")))),
                 notConfiguredText);
        QCOMPARE(describe(await(account->completeEmailLink(callback(QStringLiteral("code=c"))))), notConfiguredText);
        // rest() returns a value and an error side by side, unlike the sign-in calls, which return
        // just the error; hence the extra member here.
        QCOMPARE(describe(await(account->rest("GET", QStringLiteral("daily_checkins"))).error), notConfiguredText);
        // signIn() is checked only in the rows without an address. The page it opens is built from
        // the address and carries no key, as the list of query items in providerSignIn() shows.
        if (url.isEmpty())
            QCOMPARE(describe(await(account->signIn(QStringLiteral("google")))), notConfiguredText);
        // validAccessToken() has no way to give a reason; an empty optional is its answer to a
        // failure of any kind.
        QVERIFY(!await(account->validAccessToken()));
        // Checks made before any request keep their own texts.
        QCOMPARE(describe(await(account->verify(QStringLiteral("a@b.c"), QStringLiteral("12 3")))),
                 QStringLiteral("Enter the 6-digit code from the email."));
        // With an empty query there is neither a code nor an error text, so the answer is about
        // the link itself and not about the configuration.
        QCOMPARE(describe(await(account->completeEmailLink(callback(QString())))),
                 QStringLiteral("That link didn't carry a sign-in. Send a new one from this computer."));
        // All the calls above have to be turned down locally, without a request to the fixture's
        // server.
        QVERIFY(f.server.requests().isEmpty());
    }

    void verifyCode_data()
    {
        // The code is reduced to its digits, and at least six must remain. What was typed between
        // them, such as a hyphen, a space or a letter, is dropped and not treated as an error.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("sent"); // empty: refused before any request
        QTest::newRow("six digits") << QStringLiteral("123456") << QStringLiteral("123456");
        QTest::newRow("hyphen") << QStringLiteral("123-456") << QStringLiteral("123456");
        // Dropping the spaces and the "a" leaves 1, 2, 3, 4, 5, 6, so the service gets "123456".
        QTest::newRow("spaces and letters") << QStringLiteral(" 1a2 3 4 5 6 ") << QStringLiteral("123456");
        // Six is a minimum, not an exact length: eight digits are sent whole, neither cut to six
        // nor refused, and the service decides.
        QTest::newRow("more than six") << QStringLiteral("12345678") << QStringLiteral("12345678");
        // Length is counted after the clean-up. The typed text has nine characters but just five
        // digits, so it is refused.
        QTest::newRow("five with spaces") << QStringLiteral("1 2 3 4 5") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void verifyCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, sent);
        AccountFixture f;
        f.server.on("POST", QStringLiteral("/auth/v1/verify"),
                    Reply::json(200, AccountFixture::session(QStringLiteral("A1"), QStringLiteral("R1"), 3600,
                                                             QStringLiteral("ada@example.com"))));
        const auto error = await(f.account->verify(QStringLiteral("  Ada@Example.COM \n"), code));
        // An empty "sent" means the call must end before the network; the rest of the test reads a
        // request that doesn't exist in that case.
        if (sent.isEmpty()) {
            QCOMPARE(describe(error), QStringLiteral("Enter the 6-digit code from the email."));
            QVERIFY(f.server.requests().isEmpty());
            return;
        }
        QVERIFY(!error);
        const auto requests = f.server.requestsTo(QStringLiteral("/auth/v1/verify"));
        QCOMPARE(requests.size(), 1);
        const auto &request = requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("apikey"), QByteArray(AccountFixture::anonKey));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        // Before sign-in there is no user token, so the request identifies itself by the "apikey"
        // header alone.
        QVERIFY(!request.headers.contains("authorization"));
        // Comparing the whole object also catches extra fields, which separate checks of "type",
        // "email" and "token" would let pass.
        QCOMPARE(request.json().toObject(), (QJsonObject{{QStringLiteral("type"), QStringLiteral("email")},
                                                         {QStringLiteral("email"), QStringLiteral("ada@example.com")},
                                                         {QStringLiteral("token"), sent}}));
        // The session is kept: refresh token in the keychain, e-mail in the settings, one change.
        QVERIFY(f.account->signedIn());
        QCOMPARE(f.savedRefreshToken(), QStringLiteral("R1"));
        QCOMPARE(f.account->email(), std::optional<QString>(QStringLiteral("ada@example.com")));
        QCOMPARE(f.defaults.text(QStringLiteral("accountEmail")),
                 std::optional<QString>(QStringLiteral("ada@example.com")));
        // Storing a session touches the tokens, the keychain and the e-mail, yet listeners must
        // hear of it once, not once per part.
        QCOMPARE(f.changes, 1);
        // Handing out the token keeps it: every caller gets the same one.
        QCOMPARE(await(f.account->validAccessToken()), std::optional<QString>(QStringLiteral("A1")));
        QCOMPARE(await(f.account->validAccessToken()), std::optional<QString>(QStringLiteral("A1")));
    }

    void storingSessions()
    {
        AccountFixture f;
        // The fixture's own account already exists at this point, so a new one is made after the
        // setting is written, to show that the saved e-mail is there from the start, before any
        // sign-in.
        f.defaults.setText(QStringLiteral("accountEmail"), QStringLiteral("old@example.com"));
        auto account = f.makeAccount();
        QCOMPARE(account->email(), std::optional<QString>(QStringLiteral("old@example.com")));
        // Puts the new account in the fixture's place, so that the sign-in and the checks below
        // act on it and not on the first one.
        f.account = std::move(account);
        // Without a refresh token nothing changes.
        f.server.enqueue("POST", QStringLiteral("/auth/v1/verify"),
                         Reply::json(200, QJsonObject{{QStringLiteral("access_token"), QStringLiteral("A")}}));
        // The reply has an access token but no refresh token. It must be refused as a whole:
        // keeping half a session would leave an account that can't renew itself once the token
        // runs out.
        QCOMPARE(describe(await(f.account->verify(QStringLiteral("a@b.c"), QStringLiteral("123456")))),
                 QStringLiteral("Sign-in didn't return a session."));
        QVERIFY(!f.account->signedIn());
        QVERIFY(!f.hasSavedRefreshToken());
        // Without "user" the e-mail stays; without "expires_in" the token lives an hour.
        f.signIn(AccountFixture::session(QStringLiteral("A"), QStringLiteral("R"), std::nullopt));
        QCOMPARE(f.account->email(), std::optional<QString>(QStringLiteral("old@example.com")));
        // With the default of 3600 s, 3539 s later there are 61 s left, one more than the margin
        // of 60 s, so the token is still handed out without a refresh.
        f.clock.advance(3539s);
        QCOMPARE(await(f.account->validAccessToken()), std::optional<QString>(QStringLiteral("A")));
        QCOMPARE(f.server.count(refreshPath), 0);
    }

    void sessionReplies_data()
    {
        // Tests SessionReply::parse() by itself. Both tokens must be present as text or there is
        // no session; all else is optional and falls back to a default, so an odd "expires_in" or
        // "user" can't spoil a sign-in.
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<bool>("hasSession");
        QTest::addColumn<qint64>("lifetime"); // seconds
        QTest::addColumn<std::optional<QString>>("email");
        // Starts from a complete session and sets one field. Inserting under an existing key
        // replaces it, which is how the "refresh token not text" row swaps "R" for 7.
        const auto with = [](const char *key, const QJsonValue &value) {
            QJsonObject reply = AccountFixture::session(QStringLiteral("A"), QStringLiteral("R"), std::nullopt);
            reply.insert(QLatin1String(key), value);
            return reply;
        };
        // The upper limit for a lifetime: 365 days, or 31,536,000 s.
        const qint64 year = 365 * 24 * 3600;
        const std::optional<QString> none;
        QTest::newRow("an hour") << with("expires_in", 3600) << true << qint64(3600) << none;
        QTest::newRow("none") << AccountFixture::session(QStringLiteral("A"), QStringLiteral("R"), std::nullopt) << true
                              << qint64(3600) << none;
        // Zero is a real answer and is kept, unlike a negative number. The session exists, but its
        // token is due for a refresh at once.
        QTest::newRow("zero") << with("expires_in", 0) << true << qint64(0) << none;
        QTest::newRow("fraction dropped") << with("expires_in", 90.9) << true << qint64(90) << none;
        // A negative lifetime is treated like a missing one and becomes an hour; it isn't raised
        // to zero.
        QTest::newRow("negative") << with("expires_in", -5) << true << qint64(3600) << none;
        // 1e308 is a finite number that no integer type can hold, and C++ leaves such a conversion
        // undefined. The limit therefore has to apply while the value is still a double.
        QTest::newRow("huge") << with("expires_in", 1e308) << true << year << none;
        // One second over the limit, to pin where the cap starts; this gives 31,536,000, not
        // 31,536,001.
        QTest::newRow("a year and a second") << with("expires_in", double(year + 1)) << true << year << none;
        // JSON text can't express NaN, so it is set directly in the object here. It compares false
        // with everything, which means that a plain range check such as "less than zero" would not
        // catch it.
        QTest::newRow("not a number") << with("expires_in", std::numeric_limits<double>::quiet_NaN()) << true
                                      << qint64(3600) << none;
        QTest::newRow("NaN as text") << with("expires_in", QStringLiteral("NaN")) << true << qint64(3600) << none;
        // Text isn't converted, even when it looks like a number: the result is the default 3600
        // and not 7200.
        QTest::newRow("number as text") << with("expires_in", QStringLiteral("7200")) << true << qint64(3600) << none;
        QTest::newRow("e-mail") << with("user", QJsonObject{{QStringLiteral("email"), QStringLiteral("a@b.c")}}) << true
                                << qint64(3600) << std::optional<QString>(QStringLiteral("a@b.c"));
        QTest::newRow("e-mail not text") << with("user", QJsonObject{{QStringLiteral("email"), 5}}) << true
                                         << qint64(3600) << none;
        // The e-mail is taken only from an object under "user". Plain text there is ignored, even
        // though it looks like an address.
        QTest::newRow("user not an object") << with("user", QStringLiteral("a@b.c")) << true << qint64(3600) << none;
        QTest::newRow("no access token") << QJsonObject{{QStringLiteral("refresh_token"), QStringLiteral("R")}} << false
                                         << qint64(0) << none;
        // A token of the wrong type counts as missing. In rows without a session the last two
        // columns are fillers that the test doesn't read.
        QTest::newRow("refresh token not text") << with("refresh_token", 7) << false << qint64(0) << none;
        QTest::newRow("empty") << QJsonObject() << false << qint64(0) << none;
    }
    void sessionReplies()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(bool, hasSession);
        QFETCH(qint64, lifetime);
        QFETCH(std::optional<QString>, email);
        const std::optional<SessionReply> session = SessionReply::parse(reply);
        QCOMPARE(session.has_value(), hasSession);
        // Without a session there are no fields to compare, and reading them through the empty
        // optional would be undefined.
        if (!session)
            return;
        QCOMPARE(session->accessToken, QStringLiteral("A"));
        QCOMPARE(session->refreshToken, QStringLiteral("R"));
        // The cast gives both sides of the comparison the same type, whatever the duration uses
        // for its count.
        QCOMPARE(qint64(session->lifetime.count()), lifetime);
        QCOMPARE(session->email, email);
    }

    // Whatever "expires_in" says, the token is reused until 60 s before a sane expiry, then refreshed.
    void expiryFromTheReply_data()
    {
        // Repeats a few lifetimes of sessionReplies_data() through a real sign-in, to show that
        // the parsed value is what governs the refresh. NaN appears only as text, since the reply
        // travels as JSON.
        QTest::addColumn<QJsonValue>("expiresIn");
        QTest::addColumn<qint64>("lifetime"); // seconds
        QTest::newRow("an hour") << QJsonValue(3600) << qint64(3600);
        QTest::newRow("zero") << QJsonValue(0) << qint64(0);
        QTest::newRow("negative") << QJsonValue(-5) << qint64(3600);
        QTest::newRow("NaN as text") << QJsonValue(QStringLiteral("NaN")) << qint64(3600);
        QTest::newRow("huge") << QJsonValue(1e308) << qint64(365 * 24 * 3600);
    }
    void expiryFromTheReply()
    {
        QFETCH(QJsonValue, expiresIn);
        QFETCH(qint64, lifetime);
        AccountFixture f;
        QJsonObject reply = AccountFixture::session(QStringLiteral("A1"), QStringLiteral("R1"), std::nullopt);
        reply.insert(QStringLiteral("expires_in"), expiresIn);
        f.signIn(reply);
        f.server.on("POST", refreshPath,
                    Reply::json(200, AccountFixture::session(QStringLiteral("A2"), QStringLiteral("R2"))));
        // Goes to the last second of reuse and then one further. For 3600 the clock moves 3539 s,
        // which leaves 61 s and still gives "A1"; one more second leaves 60 and calls for a
        // refresh. A lifetime of 0 skips this part, because its token is due from the start.
        if (lifetime > 61) {
            f.clock.advance(std::chrono::seconds(lifetime - 61));
            QCOMPARE(await(f.account->validAccessToken()), std::optional<QString>(QStringLiteral("A1")));
            QCOMPARE(f.server.count(refreshPath), 0);
            f.clock.advance(1s);
        }
        // The refresh has to bring a new token and take a single request, whichever way the
        // lifetime was derived.
        QCOMPARE(await(f.account->validAccessToken()), std::optional<QString>(QStringLiteral("A2")));
        QCOMPARE(f.server.count(refreshPath), 1);
    }

    // A redirect from the service is refused like any other failed answer: the other origin never hears of
    // the code, the refresh token, the key or the bearer, and nothing it would send back is taken.
    void redirectsAreRefused_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("status");
        // Three calls times four statuses make twelve rows. Clients commonly turn a POST into a
        // GET on 301 and 302, while 307 and 308 keep the method and the body, so the two groups
        // would leak different things if followed.
        for (const char *call : {"verify", "refresh", "rest"}) {
            for (const int status : {301, 302, 307, 308})
                QTest::addRow("%s %d", call, status) << QString::fromLatin1(call) << status;
        }
    }
    void redirectsAreRefused()
    {
        QFETCH(QString, call);
        QFETCH(int, status);
        AccountFixture f;
        FakeHttpServer other;
        QVERIFY(other.start());
        const QUrl landing(other.url().toString() + QStringLiteral("/landing"));
        // The other server offers a complete, valid session. Had the account followed the
        // redirect, the sign-in would succeed with "EVIL" and the test would notice, instead of
        // failing for some unrelated reason.
        const Reply stolen = Reply::json(200, AccountFixture::session(QStringLiteral("EVIL"), QStringLiteral("EVIL")));
        // Answers to both GET and POST are set up, as the method after a redirect depends on the
        // status.
        other.on("GET", QStringLiteral("/landing"), stolen);
        other.on("POST", QStringLiteral("/landing"), stolen);

        if (call == QLatin1String("verify")) {
            f.server.on("POST", QStringLiteral("/auth/v1/verify"), Reply::redirect(status, landing));
            const auto error = await(f.account->verify(QStringLiteral("a@b.c"), QStringLiteral("123456")));
            QCOMPARE(describe(error), QStringLiteral("Sign-in failed (HTTP %1).").arg(status));
            // The kind is Failed, not Connection: a redirect counts as an answer from the service,
            // with its status in the text. The check above has already shown that the optional
            // holds an error.
            QCOMPARE(error->kind, AccountError::Kind::Failed);
            QVERIFY(!f.account->signedIn());
        } else if (call == QLatin1String("refresh")) {
            // A lifetime of 30 s is inside the margin of 60 s, so the next request for a token
            // must refresh. Several tests below use the same trick to avoid moving the clock.
            f.signIn(AccountFixture::session(QStringLiteral("A1"), QStringLiteral("R1"), 30));
            f.server.on("POST", refreshPath, Reply::redirect(status, landing));
            QCOMPARE(await(f.account->validAccessToken()), std::optional<QString>());
            QVERIFY(f.home.logText().contains(QStringLiteral("account refresh failed")));
            QVERIFY(f.account->signedIn()); // not a refusal of the token: the next call tries again
            QCOMPARE(f.savedRefreshToken(), QStringLiteral("R1"));
        } else {
            // Without an explicit lifetime the token is good for longer than the margin, so rest()
            // goes straight to its own request and no refresh gets in the way.
            f.signIn(AccountFixture::session(QStringLiteral("TOKEN"), QStringLiteral("R")));
            f.server.on("GET", QStringLiteral("/rest/v1/rows"), Reply::redirect(status, landing));
            const auto reply = await(f.account->rest("GET", QStringLiteral("rows")));
            QVERIFY(!reply.value);
            QCOMPARE(describe(reply.error), QStringLiteral("Sync failed (HTTP %1).").arg(status));
        }
        // Checked for all three calls: not one request may arrive, since even an empty one would
        // show that the redirect was followed.
        QVERIFY(other.requests().isEmpty());
    }

    // An answer over the size limit ends the request at once, as a failed answer of the service.
    void oversizeReplies_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("expected"); // empty: accepted
        // Blanks after a JSON value are allowed, so a padded reply still parses. Its size is the
        // one reason left for refusing it.
        const QByteArray twoMegabytes(2 * 1024 * 1024, ' ');
        const QByteArray session =
            QJsonDocument(AccountFixture::session(QStringLiteral("A"), QStringLiteral("R"))).toJson();
        // The server sends status 200 in these rows; the 502 is put in by the client to report an
        // answer it would not take in full.
        const QString failed = QStringLiteral("Sign-in failed (HTTP 502).");
        // The real body is small and just the announced length is too big, so the refusal has to
        // come from the header, before the data is read.
        QTest::newRow("verify announcing 10 MB")
            << QStringLiteral("verify") << Reply::text(200, session).announcing(10 * 1024 * 1024) << failed;
        // Nothing announces the length and the reply doesn't finish, so the limit must be applied
        // to the bytes as they arrive. Waiting for the end would hang until the time-out.
        QTest::newRow("verify sending 2 MB without end")
            << QStringLiteral("verify") << Reply::text(200, session + twoMegabytes).chunked(false) << failed;
        QTest::newRow("verify sending 2 MB")
            << QStringLiteral("verify") << Reply::text(200, session + twoMegabytes) << failed;
        // REST answers have a higher limit than sign-in answers: the same padding that fails for
        // verify() is accepted here.
        QTest::newRow("rows of 2 MB") << QStringLiteral("rest") << Reply::text(200, "[]" + twoMegabytes) << QString();
        // Three blocks of 2 MB and the two brackets come to just over 6 MB, which is beyond the
        // limit for rows.
        QTest::newRow("rows of 5 MB without end")
            << QStringLiteral("rest")
            << Reply::text(200, "[]" + twoMegabytes + twoMegabytes + twoMegabytes).chunked(false)
            << QStringLiteral("Sync failed (HTTP 502).");
    }
    void oversizeReplies()
    {
        QFETCH(QString, call);
        QFETCH(Reply, reply);
        QFETCH(QString, expected);
        AccountFixture f;
        std::optional<AccountError> error;
        if (call == QLatin1String("verify")) {
            f.server.on("POST", QStringLiteral("/auth/v1/verify"), reply);
            auto task = f.account->verify(QStringLiteral("a@b.c"), QStringLiteral("123456"));
            QTRY_VERIFY(task.isReady()); // without the clock's time-out
            error = await(std::move(task));
            // A refused reply must leave no session behind, although its first bytes hold a
            // complete one.
            QCOMPARE(f.account->signedIn(), expected.isEmpty());
        } else {
            f.signIn(AccountFixture::session(QStringLiteral("TOKEN"), QStringLiteral("R")));
            f.server.on("GET", QStringLiteral("/rest/v1/rows"), reply);
            auto task = f.account->rest("GET", QStringLiteral("rows"));
            // The fake clock isn't moved, so the task can only finish because of the reply itself
            // and not through a time-out.
            QTRY_VERIFY(task.isReady());
            const auto rows = await(std::move(task));
            error = rows.error;
            QCOMPARE(rows.value.has_value(), expected.isEmpty());
            // The rows come back as the raw bytes of the body, padding included; rest() leaves
            // parsing to its caller.
            if (rows.value)
                QCOMPARE(*rows.value, reply.body);
        }
        QCOMPARE(describe(error), expected);
    }

    void sendCode()
    {
        AccountFixture f;
        f.server.enqueue("POST", QStringLiteral("/auth/v1/otp"), Reply::json(200, QJsonObject{}));
        QVERIFY(!await(f.account->sendCode(QStringLiteral(" Ada@Example.com "), true)));
        // Using value(0) and not first() means that a missing request gives an empty one, and the
        // comparisons below fail in the normal way instead of stopping the program.
        const auto request = f.server.requestsTo(QStringLiteral("/auth/v1/otp")).value(0);
        // The return address holds ":" and "/", which may be percent-encoded in the query, so it
        // is compared in fully decoded form.
        QCOMPARE(request.query.queryItemValue(QStringLiteral("redirect_to"), QUrl::FullyDecoded),
                 QStringLiteral("torvanelquibra://auth-callback"));
        const QJsonObject body = request.json().toObject();
        QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral("ada@example.com"));
        QCOMPARE(body.value(QStringLiteral("create_user")), QJsonValue(true));
        QCOMPARE(body.value(QStringLiteral("code_challenge_method")).toString(), QStringLiteral("s256"));
        // The verifier of this link is kept, and the challenge sent is its own.
        const QString verifier = linkVerifier(f);
        QCOMPARE(verifier.size(), 64);
        QCOMPARE(body.value(QStringLiteral("code_challenge")).toString(), Pkce::challenge(verifier));
        // The sending time is kept along with the verifier because completeEmailLink() needs both;
        // emailLinkGate() refuses a link when either is missing.
        QCOMPARE(f.defaults.date(QStringLiteral("emailLinkSentAt")), std::optional<QDateTime>(f.clock.now()));

        // A refused request keeps the earlier link.
        f.clock.advance(10s);
        f.server.enqueue("POST", QStringLiteral("/auth/v1/otp"), Reply::json(429, QJsonObject{}));
        QVERIFY(await(f.account->sendCode(QStringLiteral("ada@example.com"), false)));
        // The second request shows that "create_user" follows the caller's argument, true before
        // and false now.
        QCOMPARE(f.server.requestsTo(QStringLiteral("/auth/v1/otp")).value(1).json()[QStringLiteral("create_user")],
                 QJsonValue(false));
        // Each request needs a verifier of its own, but it may replace the kept one only after the
        // service has agreed. Otherwise a 429 would make the link already in the user's inbox
        // useless.
        QCOMPARE(linkVerifier(f), verifier);
        // The clock moved 10 s between the two requests, so a sending time overwritten by the
        // refused one would differ from the first by those 10 s.
        QCOMPARE(f.defaults.date(QStringLiteral("emailLinkSentAt")),
                 std::optional<QDateTime>(f.clock.now().addSecs(-10)));
    }

    void emailLinkGate_data()
    {
        // The first two columns describe what this computer remembers, the third what the link
        // brings. Sign-in needs all of it: a verifier, a sending time less than an hour old and a
        // code.
        QTest::addColumn<bool>("verifierKept");
        QTest::addColumn<int>("sentAgo"); // seconds; -1: never stored
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected"); // empty: signed in
        const QString code = QStringLiteral("code=the-code");
        QTest::newRow("fresh") << true << 10 << code << QString();
        // The limit is strict: after 3599 s the link still works, after exactly 3600 s it doesn't.
        QTest::newRow("just under an hour") << true << 3599 << code << QString();
        QTest::newRow("an hour") << true << 3600 << code << staleLinkText;
        QTest::newRow("3601 s") << true << 3601 << code << staleLinkText;
        QTest::newRow("no verifier") << false << 10 << code << staleLinkText;
        // An unknown sending time counts as too old, so a verifier left over without its time
        // can't be used.
        QTest::newRow("no time") << true << -1 << code << staleLinkText;
        QTest::newRow("no code") << true << 10 << QStringLiteral("type=magiclink")
                                 << QStringLiteral(
                                        "That link didn't carry a sign-in. Send a new one from this computer.");
        // The error text takes precedence over the code that is also there, and "+" is read as a
        // space. Provider sign-in differs: providerSignInEnds_data() expects "Access+denied" with
        // its plus sign.
        QTest::newRow("error text") << true << 10 << QStringLiteral("error_description=Email+link+is+invalid&code=x")
                                    << QStringLiteral("Email link is invalid");
    }
    void emailLinkGate()
    {
        QFETCH(bool, verifierKept);
        QFETCH(int, sentAgo);
        QFETCH(QString, query);
        QFETCH(QString, expected);
        AccountFixture f;
        // The items are written straight into the stores instead of through sendCode(), so that
        // each can be missing by itself and the age can be chosen freely.
        if (verifierKept)
            f.keychain.inner.items.insert(
                {QStringLiteral("app.torvanel.vellmora-quibra"), QStringLiteral("emailLinkVerifier")},
                QStringLiteral("kept-verifier"));
        if (sentAgo >= 0)
            f.defaults.setDate(QStringLiteral("emailLinkSentAt"), f.clock.now().addSecs(-sentAgo));
        f.server.on("POST", refreshPath,
                    Reply::json(200, AccountFixture::session(QStringLiteral("A"), QStringLiteral("R"))));

        const auto error = await(f.account->completeEmailLink(callback(query)));
        QCOMPARE(describe(error), expected);
        // A link that fails the gate must fail locally. Sending its code would be pointless
        // without a matching verifier, and could use it up.
        if (!expected.isEmpty()) {
            QVERIFY(f.server.requests().isEmpty());
            QVERIFY(!f.account->signedIn());
            return;
        }
        const auto request = f.server.requestsTo(refreshPath).value(0);
        QCOMPARE(request.query.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("pkce"));
        // The code comes from the link and the verifier from the keychain; the service can match
        // them to the challenge it got with the e-mail request.
        QCOMPARE(request.json().toObject(),
                 (QJsonObject{{QStringLiteral("auth_code"), QStringLiteral("the-code")},
                              {QStringLiteral("code_verifier"), QStringLiteral("kept-verifier")}}));
        QVERIFY(f.account->signedIn());
        // After success both halves of the kept link are removed, so a second click on the same
        // link ends in the stale-link text and not in another request.
        QVERIFY(linkVerifier(f).isEmpty());
        QVERIFY(!f.defaults.date(QStringLiteral("emailLinkSentAt")));
    }

    // The counterpart to the clean-up after success: when the service turns the exchange down, the
    // verifier and the time stay, so the user can open the link again.
    void refusedEmailLinkStaysUsable()
    {
        AccountFixture f;
        f.keychain.inner.items.insert(
            {QStringLiteral("app.torvanel.vellmora-quibra"), QStringLiteral("emailLinkVerifier")},
            QStringLiteral("kept"));
        f.defaults.setDate(QStringLiteral("emailLinkSentAt"), f.clock.now());
        // "flow state not found" must reach the user unchanged; "not found" without "user" isn't
        // taken for a missing account.
        f.server.enqueue(
            "POST", refreshPath,
            Reply::json(400, QJsonObject{{QStringLiteral("msg"), QStringLiteral("flow state not found")}}));
        QCOMPARE(describe(await(f.account->completeEmailLink(callback(QStringLiteral("code=c"))))),
                 QStringLiteral("flow state not found"));
        QCOMPARE(linkVerifier(f), QStringLiteral("kept"));
        QVERIFY(f.defaults.date(QStringLiteral("emailLinkSentAt")));
        QVERIFY(!f.account->signedIn());
    }

    void providerSignIn()
    {
        AccountFixture f;
        f.server.on("POST", refreshPath,
                    Reply::json(200, AccountFixture::session(QStringLiteral("A"), QStringLiteral("R"), 3600,
                                                             QStringLiteral("ada@example.com"))));
        // The task is kept and not awaited, because the call runs up to the point where it waits
        // for the browser. Awaiting it here would block, since the callback is delivered further
        // down.
        auto task = f.account->signIn(QStringLiteral("google"));
        QVERIFY(f.account->waitingForBrowser());
        QCOMPARE(f.browser.opened.size(), 1);
        const QUrl page = f.browser.opened.first();
        QCOMPARE(page.path(), QStringLiteral("/auth/v1/authorize"));
        QCOMPARE(page.host(), f.server.url().host());
        const QUrlQuery query(page);
        const auto items = query.queryItems(QUrl::FullyDecoded);
        QStringList names;
        for (const auto &item : items)
            names.append(item.first);
        // Compares the full list of names in order, so an added item, such as the key, would fail
        // the test.
        QCOMPARE(names, (QStringList{QStringLiteral("provider"), QStringLiteral("redirect_to"),
                                     QStringLiteral("code_challenge"), QStringLiteral("code_challenge_method")}));
        QCOMPARE(query.queryItemValue(QStringLiteral("provider")), QStringLiteral("google"));
        QCOMPARE(query.queryItemValue(QStringLiteral("redirect_to"), QUrl::FullyDecoded), Account::callbackURL());
        QCOMPARE(query.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("s256"));
        // Remembered for the end of the test, where the verifier sent with the code must hash to
        // this value.
        const QString challenge = query.queryItemValue(QStringLiteral("code_challenge"));
        QCOMPARE(challenge.size(), 43);
        // Opening the page is left to the browser; the account itself contacts the service only
        // after the callback has brought a code.
        QVERIFY(f.server.requests().isEmpty());

        // The result says whether a sign-in was waiting for this address. The waiting state ends
        // at once, before the exchange with the service is finished, so the two states must not be
        // confused.
        QVERIFY(f.account->deliverCallback(callback(QStringLiteral("code=xyz"))));
        QVERIFY(!f.account->waitingForBrowser());
        QVERIFY(!await(std::move(task)));
        const auto request = f.server.requestsTo(refreshPath).value(0);
        QCOMPARE(request.query.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("pkce"));
        QCOMPARE(request.json()[QStringLiteral("auth_code")].toString(), QStringLiteral("xyz"));
        // Proves that the verifier sent now belongs to the page opened earlier, without the test
        // ever seeing the verifier in between.
        QCOMPARE(Pkce::challenge(request.json()[QStringLiteral("code_verifier")].toString()), challenge);
        QVERIFY(f.account->signedIn());
        QCOMPARE(f.changes, 1);
        // A repeated callback finds nobody waiting and is turned down, so its code isn't sent.
        QVERIFY(!f.account->deliverCallback(callback(QStringLiteral("code=again"))));
    }

    void providerSignInEnds_data()
    {
        // Covers the ways a provider sign-in can end without a session. None of them may send a
        // request to the service.
        QTest::addColumn<QString>("how"); // a callback query, or "cancel" / "refused" / "replaced"
        QTest::addColumn<QString>("expected");
        QTest::newRow("cancel") << QStringLiteral("cancel") << QStringLiteral("Sign-in was cancelled.");
        QTest::newRow("replaced by a new sign-in")
            << QStringLiteral("replaced") << QStringLiteral("Sign-in was cancelled.");
        QTest::newRow("browser refused") << QStringLiteral("refused") << QStringLiteral("Sign-in failed.");
        QTest::newRow("error text unchanged")
            << QStringLiteral("error=access_denied&error_description=Access+denied") << QStringLiteral("Access+denied");
        QTest::newRow("no code")
            << QStringLiteral("state=1")
            << QStringLiteral("Sign-in didn't return to the app. The sign-in return address may not be allowed yet.");
    }
    void providerSignInEnds()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        AccountFixture f;
        // Must be set before signIn(), which opens the page right away.
        f.browser.refuse = how == QLatin1String("refused");
        auto task = f.account->signIn(QStringLiteral("apple"));
        // Holds the second sign-in for the one row that starts it. Its task has to outlive the
        // checks below, which need it still waiting.
        std::optional<QCoro::Task<std::optional<AccountError>>> replacing;
        if (how == QLatin1String("cancel"))
            f.account->cancelSignIn();
        else if (how == QLatin1String("replaced"))
            replacing = f.account->signIn(QStringLiteral("google")); // left waiting
        else if (!f.browser.refuse)
            QVERIFY(f.account->deliverCallback(callback(how)));
        const auto error = await(std::move(task));
        QCOMPARE(describe(error), expected);
        // Cancelling has a kind of its own, so that callers can tell it from a failure without
        // comparing texts. A sign-in replaced by a newer one counts as cancelled too.
        QCOMPARE(error->kind == AccountError::Kind::Cancelled, expected == QLatin1String("Sign-in was cancelled."));
        // Ending the first sign-in must not clear the waiting state of the second, which now owns
        // the browser.
        QCOMPARE(f.account->waitingForBrowser(), how == QLatin1String("replaced"));
        QVERIFY(f.server.requests().isEmpty());
        QVERIFY(!f.account->signedIn());
        // Ends the second sign-in as well, and shows that cancelSignIn() acts on the one that is
        // waiting now.
        if (replacing) {
            f.account->cancelSignIn();
            QCOMPARE(describe(await(std::move(*replacing))), QStringLiteral("Sign-in was cancelled."));
        }
    }

    // A token is reused while more than 60 s remain, refreshed from 60 s on.
    void refreshTiming_data()
    {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<bool>("refreshes");
        // The session lives 120 s, so 59 s later 61 remain and the token is reused; after 60 s
        // exactly 60 remain, and that already counts as due.
        QTest::newRow("61 s left") << 59 << false;
        QTest::newRow("60 s left") << 60 << true;
        QTest::newRow("expired") << 200 << true;
    }
    void refreshTiming()
    {
        QFETCH(int, elapsed);
        QFETCH(bool, refreshes);
        AccountFixture f;
        f.signIn(AccountFixture::session(QStringLiteral("A1"), QStringLiteral("R1"), 120));
        f.server.on("POST", refreshPath,
                    Reply::json(200, AccountFixture::session(QStringLiteral("A2"), QStringLiteral("R2"))));
        f.clock.advance(std::chrono::seconds(elapsed));
        const auto token = await(f.account->validAccessToken());
        QCOMPARE(token, std::optional<QString>(refreshes ? QStringLiteral("A2") : QStringLiteral("A1")));
        // The count matters even when the token is right: a reused token must not cost a request.
        QCOMPARE(f.server.count(refreshPath), refreshes ? 1 : 0);
        if (!refreshes)
            return;
        const auto request = f.server.requestsTo(refreshPath).first();
        QCOMPARE(request.query.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("refresh_token"));
        QCOMPARE(request.json().toObject(), (QJsonObject{{QStringLiteral("refresh_token"), QStringLiteral("R1")}}));
        QCOMPARE(request.header("apikey"), QByteArray(AccountFixture::anonKey));
        // The service may hand out a new refresh token each time. The saved one has to follow, or
        // the next start would try to use "R1" after it was spent.
        QCOMPARE(f.savedRefreshToken(), QStringLiteral("R2"));
        // One change for the sign-in and one for the refreshed session.
        QCOMPARE(f.changes, 2);
    }

    // Callers that ask while a refresh is under way wait for it: the refresh token is spent once, since the service
    // may turn down a token it has already exchanged.
    void concurrentCallersShareOneRefresh()
    {
        AccountFixture f;
        f.signIn(AccountFixture::session(QStringLiteral("A1"), QStringLiteral("R1"), 30));
        // The delay keeps the first refresh open while the other two callers ask; with an
        // immediate reply they might simply find a fresh token.
        f.server.on("POST", refreshPath,
                    Reply::json(200, AccountFixture::session(QStringLiteral("A2"), QStringLiteral("R2"))).delayed(50));
        auto first = f.account->validAccessToken();
        // userID() needs a valid token as well, so it has to join the same refresh instead of
        // starting its own.
        auto second = f.account->userID();
        auto third = f.account->validAccessToken();
        // Awaited out of order on purpose: a caller that only joined must finish by itself,
        // without the first one being awaited before it.
        QCOMPARE(await(std::move(third)), std::optional<QString>(QStringLiteral("A2")));
        QCOMPARE(await(std::move(first)), std::optional<QString>(QStringLiteral("A2")));
        // "A2" is not a JSON Web Token, so the result says nothing here; the call matters only for
        // the request count.
        await(std::move(second));
        QCOMPARE(f.server.count(refreshPath), 1);

        // A failed refresh fails its waiting callers too, and the next call tries again.
        f.clock.advance(std::chrono::hours(2));
        f.server.on("POST", refreshPath, Reply::json(500, QJsonObject{}).delayed(50));
        auto failing = f.account->validAccessToken();
        auto waiting = f.account->validAccessToken();
        QCOMPARE(await(std::move(waiting)), std::optional<QString>());
        QCOMPARE(await(std::move(failing)), std::optional<QString>());
        QCOMPARE(f.server.count(refreshPath), 2);
        QCOMPARE(await(f.account->validAccessToken()), std::optional<QString>());
        // One successful refresh, one failed refresh shared by two callers and one new attempt
        // make three. A remembered failure would have left the count at two.
        QCOMPARE(f.server.count(refreshPath), 3);
    }

    // A refusal of the refresh token ends the session; a lost connection, a time-out, a rate limit or a
    // server fault keeps it for the next try.
    void refreshFailures_data()
    {
        // The status decides, not the body: 400, 401 and 403 are refusals, while the other rows
        // are faults that may pass. Ending the session on a fault would sign people out whenever
        // the service is down for a moment.
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("signsOut");
        const QJsonObject invalid{{QStringLiteral("error"), QStringLiteral("invalid_grant")},
                                  {QStringLiteral("error_description"), QStringLiteral("Refresh Token Not Found")}};
        QTest::newRow("400 invalid grant") << Reply::json(400, invalid) << true;
        QTest::newRow("401") << Reply::json(401, QJsonObject{}) << true;
        // The body can't be parsed, yet the refusal stands, so the decision must not depend on
        // finding an error field.
        QTest::newRow("403 not json") << Reply::text(403, "forbidden") << true;
        QTest::newRow("429") << Reply::json(429, QJsonObject{}) << false;
        QTest::newRow("500") << Reply::json(500, QJsonObject{}) << false;
        QTest::newRow("503") << Reply::text(503, "busy") << false;
        QTest::newRow("connection dropped") << Reply::dropped() << false;
        // A success without tokens gives nothing to store, but it isn't a refusal either, so the
        // old refresh token is kept.
        QTest::newRow("200 without tokens") << Reply::json(200, QJsonObject{}) << false;
    }
    void refreshFailures()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, signsOut);
        AccountFixture f;
        // The e-mail is part of the session here so that the test can see it go, or stay, together
        // with the refresh token.
        f.signIn(
            AccountFixture::session(QStringLiteral("A1"), QStringLiteral("R1"), 30, QStringLiteral("ada@example.com")));
        f.server.on("POST", refreshPath, reply);

        QCOMPARE(await(f.account->validAccessToken()), std::optional<QString>());
        QVERIFY(f.home.logText().contains(QStringLiteral("account refresh failed")));
        QCOMPARE(f.account->signedIn(), !signsOut);
        QCOMPARE(f.hasSavedRefreshToken(), !signsOut);
        QCOMPARE(f.defaults.text(QStringLiteral("accountEmail")).has_value(), !signsOut);
        // The sign-in is the first change; ending the session adds a second, while a failure that
        // keeps it isn't announced.
        QCOMPARE(f.changes, signsOut ? 2 : 1);
        // A kept session tries again on the next call (the network may itself retry a dropped one).
        const int sent = f.server.count(refreshPath);
        QCOMPARE(await(f.account->validAccessToken()), std::optional<QString>());
        // With the session gone there is no token left to send, so the count stays the same; with
        // the session kept, it must rise.
        QCOMPARE(f.server.count(refreshPath) > sent, !signsOut);
    }

    void refreshTimesOutAfter20Seconds()
    {
        AccountFixture f;
        f.signIn(AccountFixture::session(QStringLiteral("A1"), QStringLiteral("R1"), 30));
        // The reply is held back far longer than the test runs, so only the time-out can end the
        // refresh.
        f.server.on(
            "POST", refreshPath,
            Reply::json(200, AccountFixture::session(QStringLiteral("A2"), QStringLiteral("R2"))).delayed(60000));
        auto task = f.account->validAccessToken();
        // The clock may move only once the request has reached the server. Advancing it earlier
        // could use up the time before the request is under way.
        QTRY_COMPARE(f.server.count(refreshPath), 1);
        f.clock.advance(19900ms);
        QVERIFY(f.server.roundTrip(f.network)); // anything due by now has happened
        QVERIFY(!task.isReady());
        // Completes 20 s exactly: 19.9 and 0.1. The check before this step shows that the limit
        // isn't shorter, the one after it that it isn't longer.
        f.clock.advance(100ms);
        QTRY_VERIFY(task.isReady());
        QCOMPARE(await(std::move(task)), std::optional<QString>());
        // A time-out says nothing about the refresh token, so the session stays.
        QVERIFY(f.account->signedIn());
    }

    // The limit of 20 s also holds for verify(), where the user sees the reason. It is reported as
    // a connection error with the text of HttpExchange, not as an answer with a status.
    void requestTimeOutText()
    {
        AccountFixture f;
        f.server.on("POST", QStringLiteral("/auth/v1/verify"), Reply::json(200, QJsonObject{}).delayed(60000));
        auto task = f.account->verify(QStringLiteral("a@b.c"), QStringLiteral("123456"));
        QTRY_COMPARE(f.server.count(QStringLiteral("/auth/v1/verify")), 1);
        f.clock.advance(20s);
        const auto error = await(std::move(task));
        QCOMPARE(error, std::optional<AccountError>(AccountError::connection(HttpExchange::timedOutText())));
    }

    void signOutDuringRefreshWins()
    {
        AccountFixture f;
        f.signIn(AccountFixture::session(QStringLiteral("A1"), QStringLiteral("R1"), 30));
        f.server.on("POST", refreshPath,
                    Reply::json(200, AccountFixture::session(QStringLiteral("A2"), QStringLiteral("R2"))).delayed(100));
        auto task = f.account->validAccessToken();
        // Makes sure the refresh is really in flight; signing out before that would test a
        // different case.
        QTRY_COMPARE(f.server.count(refreshPath), 1);
        f.account->signOut();
        // The server does answer with a good session, "A2" and "R2", but it comes too late.
        // Storing it would sign the user in again behind their back, so the waiting caller gets
        // nothing and the keychain stays empty.
        QCOMPARE(await(std::move(task)), std::optional<QString>());
        QVERIFY(!f.account->signedIn());
        QVERIFY(!f.hasSavedRefreshToken());
        QCOMPARE(await(f.account->validAccessToken()), std::optional<QString>());
    }

    // A refusal that arrives after a new sign-in concerns the old token only.
    void lateRefusalKeepsNewSession()
    {
        AccountFixture f;
        f.signIn(AccountFixture::session(QStringLiteral("A1"), QStringLiteral("R1"), 30));
        f.server.on("POST", refreshPath, Reply::json(400, QJsonObject{}).delayed(200));
        auto task = f.account->validAccessToken();
        QTRY_COMPARE(f.server.count(refreshPath), 1);
        // Replaces the session while the refusal of "R1" is still on its way. From here on, the
        // pending refresh belongs to a session that no longer exists.
        f.signIn(AccountFixture::session(QStringLiteral("B1"), QStringLiteral("S1"), 3600));
        // The old caller gets no token, not even "B1": it asked on behalf of the earlier session.
        QCOMPARE(await(std::move(task)), std::optional<QString>());
        QVERIFY(f.account->signedIn());
        // Without a check of which token was refused, the late 400 would delete "S1" and end the
        // new session.
        QCOMPARE(f.savedRefreshToken(), QStringLiteral("S1"));
        QCOMPARE(await(f.account->validAccessToken()), std::optional<QString>(QStringLiteral("B1")));
    }

    void savedSessionIsReadOnce()
    {
        AccountFixture f;
        f.saveRefreshToken(QStringLiteral("R0"));
        f.server.on("POST", refreshPath,
                    Reply::json(200, AccountFixture::session(QStringLiteral("A"), QStringLiteral("R1"))));
        // Holds the keychain read open, so both callers arrive while it is pending and have to
        // share it. The gate must be closed before the first call.
        f.keychain.gate.closed = true;
        auto first = f.account->validAccessToken();
        auto second = f.account->validAccessToken();
        // A saved token counts only once it has been read; until then the account reports itself
        // as signed out.
        QVERIFY(!f.account->signedIn());
        f.keychain.gate.open();
        QCOMPARE(await(std::move(first)), std::optional<QString>(QStringLiteral("A")));
        QVERIFY(await(std::move(second)).has_value());
        // One read serves both callers, and loadSavedSession() below finds the work done and adds
        // none.
        QCOMPARE(f.keychain.inner.reads, 1);
        await(f.account->loadSavedSession());
        QCOMPARE(f.keychain.inner.reads, 1);
        // Restoring announces nothing.
        QCOMPARE(f.changes, 1); // the one refresh both callers shared, stored
        QCOMPARE(f.server.count(refreshPath), 1);
    }

    void lateKeychainReadLoses_data()
    {
        QTest::addColumn<bool>("signOut"); // else a sign-in happens during the read
        QTest::newRow("sign-in") << false;
        QTest::newRow("sign-out") << true;
    }
    // The read begins before the user acts and ends after it. What the user did in the meantime
    // must win over what the keychain held.
    void lateKeychainReadLoses()
    {
        QFETCH(bool, signOut);
        AccountFixture f;
        f.saveRefreshToken(QStringLiteral("OLD"));
        f.keychain.gate.closed = true;
        auto restore = f.account->loadSavedSession();
        if (signOut)
            f.account->signOut();
        else
            f.signIn(AccountFixture::session(QStringLiteral("NEW-A"), QStringLiteral("NEW-R")));
        // Signing in or out has replaced or removed the saved item, so it is put back here. The
        // held read then really returns "OLD", and the account has to ignore it by itself.
        f.keychain.inner.items.insert(
            {QStringLiteral("app.torvanel.vellmora-quibra"), QStringLiteral("supabase-refresh-token")},
            QStringLiteral("OLD"));
        f.keychain.gate.open();
        await(std::move(restore));
        // After a sign-out "OLD" must not bring the session back; after a sign-in it must not
        // displace "NEW-R".
        QCOMPARE(f.account->signedIn(), !signOut);
        if (!signOut)
            QCOMPARE(await(f.account->validAccessToken()), std::optional<QString>(QStringLiteral("NEW-A")));
    }

    void keychainFailureReadsAsSignedOut()
    {
        AccountFixture f;
        f.saveRefreshToken(QStringLiteral("R"));
        f.keychain.inner.failNext = QStringLiteral("locked");
        await(f.account->loadSavedSession());
        QVERIFY(!f.account->signedIn());
        // A failed read leaves the saved token where it is, so a locked keychain doesn't cost the
        // user the session for good.
        QVERIFY(f.hasSavedRefreshToken());
    }

    void userID_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<std::optional<QString>>("expected");
        // Payload lengths that need one and two "=" of padding.
        QTest::newRow("padding 1") << jwt({{QStringLiteral("sub"), QStringLiteral("user-1")}})
                                   << std::optional<QString>(QStringLiteral("user-1"));
        QTest::newRow("padding 2") << jwt({{QStringLiteral("sub"), QStringLiteral("user-12")}})
                                   << std::optional<QString>(QStringLiteral("user-12"));
        // The payload has 18 bytes, a multiple of three, so there is no "=" to restore. The two
        // rows above have 16 and 17 bytes, which padded base64 would end with two and one.
        QTest::newRow("no padding") << jwt({{QStringLiteral("sub"), QStringLiteral("user-123")}})
                                    << std::optional<QString>(QStringLiteral("user-123"));
        const QString urlAlphabet = QStringLiteral("\x3f\x3f>>~~"); // base64 with "+" and "/", sent as "-" and "_"
        // Confirms that the row tests what it is meant to: the "?" falls on the last byte of a
        // group of three, and its low six bits, 111111 or 63, are written as "_".
        QVERIFY(jwt({{QStringLiteral("sub"), urlAlphabet}}).contains(QLatin1Char('_')));
        QTest::newRow("url alphabet") << jwt({{QStringLiteral("sub"), urlAlphabet}})
                                      << std::optional<QString>(urlAlphabet);
        QTest::newRow("sub not text") << jwt({{QStringLiteral("sub"), 5}}) << std::optional<QString>();
        // With no dot there is no second piece, and so no payload to decode.
        QTest::newRow("one piece") << QStringLiteral("abc") << std::optional<QString>();
        // Cutting off the header leaves payload and signature behind two dots. Once the empty
        // pieces are dropped, the second piece is the word "signature", which holds no JSON
        // object.
        QTest::newRow("empty pieces dropped")
            << QStringLiteral("..") + jwt({{QStringLiteral("sub"), QStringLiteral("u")}}).section(QLatin1Char('.'), 1)
            << std::optional<QString>();
        QTest::newRow("not base64") << QStringLiteral("a.!!!!.c") << std::optional<QString>();
    }
    void userID()
    {
        QFETCH(QString, token);
        QFETCH(std::optional<QString>, expected);
        AccountFixture f;
        // The session's default lifetime is well over the margin, so userID() reads this very
        // token and not a refreshed one.
        f.signIn(AccountFixture::session(token, QStringLiteral("R")));
        QCOMPARE(await(f.account->userID()), expected);
    }

    void restRequests()
    {
        AccountFixture f;
        // The account has an address and a key here but no session, and rest() gives the same text
        // as for a build without them.
        QCOMPARE(describe(await(f.account->rest("GET", QStringLiteral("daily_checkins"))).error), notConfiguredText);
        f.signIn(AccountFixture::session(QStringLiteral("TOKEN"), QStringLiteral("R")));
        f.server.enqueue("PATCH", QStringLiteral("/rest/v1/daily_checkins"), Reply::json(200, QJsonArray{1}));
        // The path may bring its own query; it must arrive as a query item and not as an encoded
        // part of the path.
        const auto reply = await(f.account->rest("PATCH", QStringLiteral("daily_checkins?day=eq.2026-01-15"),
                                                 QByteArray("{\"mood\":3}"), QStringLiteral("return=representation")));
        QCOMPARE(reply.value, std::optional<QByteArray>("[1]"));
        const auto request = f.server.requestsTo(QStringLiteral("/rest/v1/daily_checkins")).value(0);
        QCOMPARE(request.method, QByteArray("PATCH"));
        QCOMPARE(request.query.queryItemValue(QStringLiteral("day")), QStringLiteral("eq.2026-01-15"));
        QCOMPARE(request.header("apikey"), QByteArray(AccountFixture::anonKey));
        // REST calls carry both the key and the user's token, while verify() sends the key alone.
        QCOMPARE(request.header("authorization"), QByteArray("Bearer TOKEN"));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QCOMPARE(request.header("prefer"), QByteArray("return=representation"));
        QCOMPARE(request.body, QByteArray("{\"mood\":3}"));

        f.server.enqueue("GET", QStringLiteral("/rest/v1/rudizovnt_profiles"), Reply::json(409, QJsonObject{}));
        const auto refused = await(f.account->rest("GET", QStringLiteral("rudizovnt_profiles")));
        QCOMPARE(describe(refused.error), QStringLiteral("Sync failed (HTTP 409)."));
        // Without the last argument the "Prefer" header must be absent altogether, not sent empty.
        QVERIFY(!f.server.requestsTo(QStringLiteral("/rest/v1/rudizovnt_profiles")).first().headers.contains("prefer"));
    }

    void signOutClearsEverything()
    {
        AccountFixture f;
        f.signIn(
            AccountFixture::session(QStringLiteral("A"), QStringLiteral("R"), 3600, QStringLiteral("ada@example.com")));
        f.account->signOut();
        QVERIFY(!f.account->signedIn());
        // The e-mail has to go from memory and from the settings; one left in the settings would
        // come back with the next account made from them, as storingSessions() shows.
        QVERIFY(!f.account->email());
        QVERIFY(!f.defaults.text(QStringLiteral("accountEmail")));
        QVERIFY(!f.hasSavedRefreshToken());
        QCOMPARE(f.changes, 2);
        QCOMPARE(await(f.account->validAccessToken()), std::optional<QString>());
        // No read at all, because the sign-in already settled what the session is. A read after
        // signing out could otherwise bring back an old token.
        QCOMPARE(f.keychain.inner.reads, 0); // signed out counts as loaded
        QVERIFY(f.server.requestsTo(refreshPath).isEmpty());
    }
};

// The test class is defined in a source file and has Q_OBJECT, so the generated moc code must be
// included after it. Without that include its meta-object functions would be undefined at link
// time.
VQ_TEST_GUILESS_MAIN(AccountTest)
#include "tst_account.moc"

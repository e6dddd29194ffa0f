/*
 * Checks which requests leave with a bearer token and which reply language they name. AuthHeader
 * keeps its provider, language source and allowed origins between calls, so each test starts from
 * a reset and sets up what it needs before passing a request through. The two table-driven tests
 * plant a stale Authorization header first, so a row shows both that a permitted token replaces it
 * and that a forbidden one is taken away. The last test uses HooksFixture instead, where the
 * account and the settings supply token and language.
 */
#include "AuthHeader.h"
#include "HooksFixture.h"
#include "Language.h"
#include "Servers.h"

#include <QNetworkRequest>

namespace {

// Returns the request as apply() leaves it; waitFor() runs the event loop until the coroutine is
// done. An empty second argument means no Authorization header is set beforehand.
QNetworkRequest applied(const QUrl &url, const QByteArray &earlierAuthorization = {})
{
    QNetworkRequest request(url);
    if (!earlierAuthorization.isEmpty())
        request.setRawHeader("Authorization", earlierAuthorization);
    QCoro::waitFor(AuthHeader::apply(request));
    return request;
}

} // namespace

class AuthHeaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init() and cleanup() around each data row too, so an origin or provider set in
    // one row cannot reach the next.
    void init() { AuthHeader::reset(); }
    void cleanup() { AuthHeader::reset(); }

    void withoutProvider()
    {
        // The origin is allowed here, so the missing token below can only come from the missing
        // provider.
        AuthHeader::allowOrigin(QUrl(QStringLiteral("https://api.example")));
        const QNetworkRequest request = applied(QUrl(QStringLiteral("https://api.example/api/look")));
        QCOMPARE(request.rawHeader("X-Reply-Language"), AppLanguage::autoMatch().code.toUtf8());
        QVERIFY(!request.hasRawHeader("Authorization"));
    }

    // The token goes to the allowed origins only; every request gets the reply language.
    void origins_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("hasToken");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("api server") << QStringLiteral("https://api.example/api/look?x=1") << true
                                    << QByteArray("Bearer T");
        // QUrl lower-cases the host while parsing, so this is the same origin as the allowed one.
        QTest::newRow("host in capitals")
            << QStringLiteral("https://API.example/api/look") << true << QByteArray("Bearer T");
        QTest::newRow("explicit default port")
            << QStringLiteral("https://api.example:443/api") << true << QByteArray("Bearer T");
        // This origin is allowed below with the path /wisdom-web, yet the request's path lies
        // outside it: scheme, host and port decide, not the path.
        QTest::newRow("wisdom site") << QStringLiteral("https://wisdom.example/api/wisdom-network/search") << true
                                     << QByteArray("Bearer T");
        QTest::newRow("signed out") << QStringLiteral("https://api.example/api/look") << false << QByteArray();
        QTest::newRow("other host") << QStringLiteral("https://cdn.example/voice.mp3") << true << QByteArray();
        QTest::newRow("look-alike host") << QStringLiteral("https://api.example.evil.example/") << true << QByteArray();
        QTest::newRow("plain http") << QStringLiteral("http://api.example/api/look") << true << QByteArray();
        QTest::newRow("other port") << QStringLiteral("https://api.example:8443/api/look") << true << QByteArray();
        // What stands before the @ is user info; the host is evil.example.
        QTest::newRow("user info trick") << QStringLiteral("https://api.example@evil.example/") << true << QByteArray();
    }
    void origins()
    {
        QFETCH(QString, url);
        QFETCH(bool, hasToken);
        QFETCH(QByteArray, expected);
        int asked = 0;
        // The provider refers to the local counter and stays registered after the test returns,
        // until cleanup() drops it.
        AuthHeader::setProvider([&asked, hasToken]() -> QCoro::Task<std::optional<QString>> {
            ++asked;
            co_return hasToken ? std::optional<QString>(QStringLiteral("T")) : std::nullopt;
        });
        AuthHeader::setLanguage([] { return QStringLiteral("de"); });
        AuthHeader::allowOrigin(QUrl(QStringLiteral("https://api.example")));
        AuthHeader::allowOrigin(QUrl(QStringLiteral("https://wisdom.example/wisdom-web")));

        const QNetworkRequest request = applied(QUrl(url), "Bearer stale");
        QCOMPARE(request.rawHeader("X-Reply-Language"), QByteArray("de"));
        QCOMPARE(request.rawHeader("Authorization"), expected);
        // rawHeader() is empty for a missing header as well as an empty one, so presence is
        // checked separately.
        QCOMPARE(request.hasRawHeader("Authorization"), !expected.isEmpty());
        if (hasToken && expected.isEmpty())
            QCOMPARE(asked, 0); // no token is even fetched for another origin
    }

    // The one decision for clients with a token of their own: it goes to an allowed origin or to the client's
    // own service, and a request that may not carry it loses whatever it had.
    void bearer_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("hasToken");
        QTest::addColumn<QString>("ownOrigin");
        QTest::addColumn<QByteArray>("expected");
        // A null string becomes an empty QUrl, which stands for a client without a service of its
        // own.
        const QString none;
        QTest::newRow("allowed origin") << QStringLiteral("https://api.example/api/credits") << true << none
                                        << QByteArray("Bearer T");
        QTest::newRow("no token") << QStringLiteral("https://api.example/api/credits") << false << none << QByteArray();
        QTest::newRow("other origin") << QStringLiteral("https://cdn.example/api/credits") << true << none
                                      << QByteArray();
        // This origin is not on the allowed list; the token passes because it matches the third
        // argument of setBearer().
        QTest::newRow("own service") << QStringLiteral("https://auth.example/rest/v1/rows?a=1") << true
                                     << QStringLiteral("https://auth.example") << QByteArray("Bearer T");
        QTest::newRow("own service, other port") << QStringLiteral("https://auth.example:8443/rest/v1/rows") << true
                                                 << QStringLiteral("https://auth.example") << QByteArray();
        QTest::newRow("own service, plain http") << QStringLiteral("http://auth.example/rest/v1/rows") << true
                                                 << QStringLiteral("https://auth.example") << QByteArray();
        QTest::newRow("own service, no token") << QStringLiteral("https://auth.example/rest/v1/rows") << false
                                               << QStringLiteral("https://auth.example") << QByteArray();
    }
    void bearer()
    {
        QFETCH(QString, url);
        QFETCH(bool, hasToken);
        QFETCH(QString, ownOrigin);
        QFETCH(QByteArray, expected);
        AuthHeader::allowOrigin(QUrl(QStringLiteral("https://api.example")));
        QNetworkRequest request{QUrl(url)};
        request.setRawHeader("Authorization", "Bearer stale");
        AuthHeader::setBearer(request, hasToken ? std::optional<QString>(QStringLiteral("T")) : std::nullopt,
                              QUrl(ownOrigin));
        QCOMPARE(request.rawHeader("Authorization"), expected);
        QCOMPARE(request.hasRawHeader("Authorization"), !expected.isEmpty());
        // setBearer() leaves the language header alone, unlike apply().
        QVERIFY(!request.hasRawHeader("X-Reply-Language"));
    }

    // Wired by the hooks: the signed-in account's token, refreshed when stale, on the model's server.
    void wiredToTheAccount()
    {
        HooksFixture f;
        QNetworkRequest request(Servers::url(f.model.serverURL(), QStringLiteral("api/look")));
        QCoro::waitFor(AuthHeader::apply(request));
        QVERIFY(!request.hasRawHeader("Authorization"));

        f.signIn(AccountFixture::session(QStringLiteral("A1"), QStringLiteral("R1"), 30));
        // The token endpoint hands out A2, so finding A2 instead of A1 on the request shows that
        // apply() waited for the refresh before writing the header.
        f.server.on(
            "POST", QStringLiteral("/auth/v1/token"),
            FakeHttpServer::Reply::json(200, AccountFixture::session(QStringLiteral("A2"), QStringLiteral("R2"))));
        QCoro::waitFor(AuthHeader::apply(request));
        QCOMPARE(request.rawHeader("Authorization"), QByteArray("Bearer A2"));
        // The setting changes after the wiring is done, so the language has to be looked up on
        // each apply().
        f.defaults.setText(QStringLiteral("appLanguage"), QStringLiteral("fr"));
        QCoro::waitFor(AuthHeader::apply(request));
        QCOMPARE(request.rawHeader("X-Reply-Language"), QByteArray("fr"));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included after
// it.
QTEST_GUILESS_MAIN(AuthHeaderTest)
#include "tst_authheader.moc"

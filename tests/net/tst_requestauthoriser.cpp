/*
 * Exercises which requests receive a bearer token and a reply language. Each test builds its own
 * RequestAuthoriser, gives it allowed origins and, where needed, a token provider and a language
 * source, and then reads the headers left on a QNetworkRequest. The asynchronous path goes through
 * apply, which obtains the token from the provider, while setBearer is handed its token by the
 * caller. No request is sent, so the hosts need not exist.
 */
#include "RequestAuthoriser.h"
#include "TestMain.h"

#include "Language.h"

#include <QNetworkRequest>
#include <QTest>

namespace {

// Builds a request for url and returns it as apply leaves it. An earlierAuthorization puts a
// header there first, which shows whether apply replaces or removes a value it finds.
QNetworkRequest applied(RequestAuthoriser &authoriser, const QUrl &url, const QByteArray &earlierAuthorization = {})
{
    QNetworkRequest request(url);
    if (!earlierAuthorization.isEmpty())
        request.setRawHeader("Authorization", earlierAuthorization);
    // apply is a coroutine that changes the request in place, so it has to finish before the local
    // request is returned.
    QCoro::waitFor(authoriser.apply(request));
    return request;
}

} // namespace

class RequestAuthoriserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An allowed origin alone yields no token when there is no provider. The language header is
    // still set, and falls back to the code of AppLanguage::autoMatch() because no language source
    // was given.
    void withoutProvider()
    {
        RequestAuthoriser authoriser;
        authoriser.allowOrigin(QUrl(QStringLiteral("https://api.example")));
        const QNetworkRequest request = applied(authoriser, QUrl(QStringLiteral("https://api.example/api/look")));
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
        QTest::newRow("host in capitals")
            << QStringLiteral("https://API.example/api/look") << true << QByteArray("Bearer T");
        // 443 is the default port of https, so this URL has the same origin as the one without a
        // port.
        QTest::newRow("explicit default port")
            << QStringLiteral("https://api.example:443/api") << true << QByteArray("Bearer T");
        // The origin was allowed with the path /wisdom-web, yet this request has another path and
        // still gets the token: scheme, host and port decide, not the path.
        QTest::newRow("wisdom site") << QStringLiteral("https://wisdom.example/api/wisdom-network/search") << true
                                     << QByteArray("Bearer T");
        // The origin is allowed but the provider has no token, so the earlier header must go and
        // nothing takes its place.
        QTest::newRow("signed out") << QStringLiteral("https://api.example/api/look") << false << QByteArray();
        QTest::newRow("other host") << QStringLiteral("https://cdn.example/voice.mp3") << true << QByteArray();
        // The allowed host is merely the beginning of this host name, so a prefix comparison would
        // wrongly accept it.
        QTest::newRow("look-alike host") << QStringLiteral("https://api.example.evil.example/") << true << QByteArray();
        QTest::newRow("plain http") << QStringLiteral("http://api.example/api/look") << true << QByteArray();
        QTest::newRow("other port") << QStringLiteral("https://api.example:8443/api/look") << true << QByteArray();
        // Everything before the @ is user info. The host here is evil.example, although the text
        // starts like the allowed origin.
        QTest::newRow("user info trick") << QStringLiteral("https://api.example@evil.example/") << true << QByteArray();
    }
    void origins()
    {
        QFETCH(QString, url);
        QFETCH(bool, hasToken);
        QFETCH(QByteArray, expected);
        // Declared before the authoriser because the provider's lambda holds a reference to it and
        // counts its calls there.
        int asked = 0;
        RequestAuthoriser authoriser;
        authoriser.setProvider([&asked, hasToken]() -> QCoro::Task<std::optional<QString>> {
            ++asked;
            co_return hasToken ? std::optional<QString>(QStringLiteral("T")) : std::nullopt;
        });
        authoriser.setLanguage([] { return QStringLiteral("de"); });
        authoriser.allowOrigin(QUrl(QStringLiteral("https://api.example")));
        authoriser.allowOrigin(QUrl(QStringLiteral("https://wisdom.example/wisdom-web")));

        // The stale header gives the rows without a token their meaning: an apply that merely
        // added nothing would leave "Bearer stale" behind and fail them.
        const QNetworkRequest request = applied(authoriser, QUrl(url), "Bearer stale");
        QCOMPARE(request.rawHeader("X-Reply-Language"), QByteArray("de"));
        QCOMPARE(request.rawHeader("Authorization"), expected);
        // rawHeader returns an empty array both for a missing header and for an empty one, so this
        // separate test proves that the header is really gone.
        QCOMPARE(request.hasRawHeader("Authorization"), !expected.isEmpty());
        // The "signed out" row is left out because its origin is allowed, so the provider may be
        // asked there before it turns out to have no token.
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
        // Becomes an empty URL in bearer(), which leaves these rows with the allowed origin as
        // their sole possible match.
        const QString none;
        QTest::newRow("allowed origin") << QStringLiteral("https://api.example/api/credits") << true << none
                                        << QByteArray("Bearer T");
        QTest::newRow("no token") << QStringLiteral("https://api.example/api/credits") << false << none << QByteArray();
        QTest::newRow("other origin") << QStringLiteral("https://cdn.example/api/credits") << true << none
                                      << QByteArray();
        // auth.example is never passed to allowOrigin. It matches through the ownOrigin argument
        // alone, and the next two rows show that port and scheme count there too.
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
        RequestAuthoriser authoriser;
        authoriser.allowOrigin(QUrl(QStringLiteral("https://api.example")));
        QNetworkRequest request{QUrl(url)};
        request.setRawHeader("Authorization", "Bearer stale");
        // The token is an argument here, so no provider is set and there is no coroutine to wait
        // for.
        authoriser.setBearer(request, hasToken ? std::optional<QString>(QStringLiteral("T")) : std::nullopt,
                             QUrl(ownOrigin));
        QCOMPARE(request.rawHeader("Authorization"), expected);
        QCOMPARE(request.hasRawHeader("Authorization"), !expected.isEmpty());
        // Unlike apply, setBearer leaves the language header alone.
        QVERIFY(!request.hasRawHeader("X-Reply-Language"));
    }

    // Each authoriser keeps its own token source, language and origins.
    void authorisersAreIndependent()
    {
        RequestAuthoriser first;
        first.setProvider([]() -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("T"); });
        first.setLanguage([] { return QStringLiteral("de"); });
        first.allowOrigin(QUrl(QStringLiteral("https://api.example")));
        RequestAuthoriser second;

        const QUrl url(QStringLiteral("https://api.example/api/look"));
        QVERIFY(first.carriesToken(url));
        QVERIFY(!second.carriesToken(url));
        QNetworkRequest request(url);
        // second goes first, while the request is still bare, so a token appearing here could only
        // come from state shared with first.
        QCoro::waitFor(second.apply(request));
        QVERIFY(!request.hasRawHeader("Authorization"));
        QCOMPARE(request.rawHeader("X-Reply-Language"), AppLanguage::autoMatch().code.toUtf8());
        // The same request is used again: first adds its token and replaces the language that
        // second wrote with "de".
        QCoro::waitFor(first.apply(request));
        QCOMPARE(request.rawHeader("Authorization"), QByteArray("Bearer T"));
        QCOMPARE(request.rawHeader("X-Reply-Language"), QByteArray("de"));
    }
};

VQ_TEST_GUILESS_MAIN(RequestAuthoriserTest)
#include "tst_requestauthoriser.moc"

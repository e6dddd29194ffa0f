/*
 * Tests the plan client over real local HTTP: which bytes and headers it sends, how it builds the
 * endpoint, and how it turns each answer into a PlanResult. A test registers a reply on the fake
 * server, posts a body made by PlanMessages through PlanClientRig, and then inspects the result or
 * the recorded request. A result holds either a reply object or a failure with a kind and a
 * description. The bodies are compared as exact text, so a renamed key or a changed default shows
 * up here.
 */
#include "PlanClient.h"
#include "PlanPath.h"
#include "TestMain.h"

#include "PlanMessages.h"
#include "SignedInServer.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A plan client on a fake server, with consent given and a signed-in account.
struct PlanClientRig : SignedInServer
{
    // waitFor runs an event loop until the coroutine has finished, so the tests can read the
    // result like that of an ordinary call.
    PlanResult post(const QJsonObject &body, const QUrl &base) { return QCoro::waitFor(client.post(body, base)); }
    // The default body serves the tests that look only at the answer, where any valid body will
    // do.
    PlanResult post(const QJsonObject &body = PlanMessages::stepsBody(u"g"_s, u"w"_s, u"t"_s))
    {
        return post(body, server.url());
    }

    // The four arguments are members of the base class, which is constructed before this member
    // and destroyed after it, so the client never outlives what it was built from.
    PlanClient client{network, clock, consent, authoriser};
};

// A day with nearly everything filled in. The quotes in the first task force escaping in the JSON,
// the negative balance checks the sign, and authenticity is left unset so that it must be written
// as null.
PlanMessages::DayContext dayContext()
{
    PlanMessages::DayContext day;
    day.tasks = {u"Write \"intro\""_s, u"Call Ana"_s};
    day.goalSteps = {u"Draft"_s};
    day.goals = {u"Book"_s, u"Run"_s};
    day.zovoz = 71;
    day.innerBalance = -3;
    day.hour = 9;
    day.alive = u"the sea"_s;
    return day;
}

} // namespace

class TestPlanClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sendsTheBodyToTheEndpoint()
    {
        PlanClientRig rig;
        rig.server.on("POST", planPath, FakeHttpServer::Reply::json(200, QJsonObject{{u"action"_s, u"Walk"_s}}));
        const PlanResult result = rig.post(PlanMessages::nowBody(dayContext()));
        QVERIFY(!result.failure);
        // The reply has no "why", which reads as an empty string and does not make the move
        // invalid.
        QCOMPARE(PlanMessages::NextMove::read(*result.reply), (PlanMessages::NextMove{u"Walk"_s, QString()}));

        QCOMPARE(rig.server.count(planPath), 1);
        const FakeHttpServer::Request request = rig.server.requestsTo(planPath).first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QCOMPARE(request.header("authorization"), QByteArray("Bearer tok-123"));
        QCOMPARE(request.header("x-reply-language"), QByteArray("en"));
        // The body is built a second time from the same fixed day, so the bytes on the wire must
        // equal a fresh encoding.
        QCOMPARE(request.body, PlanMessages::encode(PlanMessages::nowBody(dayContext())));
    }

    // The path is appended to the base's own path, never resolved against it.
    void appendsThePathToTheBase_data()
    {
        QTest::addColumn<QUrl>("base");
        QTest::addColumn<QUrl>("endpoint");
        QTest::newRow("bare") << QUrl(u"https://api.example"_s) << QUrl(u"https://api.example/api/vellmora/plan"_s);
        QTest::newRow("slash") << QUrl(u"https://api.example/"_s) << QUrl(u"https://api.example/api/vellmora/plan"_s);
        QTest::newRow("path") << QUrl(u"https://api.example/v2"_s)
                              << QUrl(u"https://api.example/v2/api/vellmora/plan"_s);
        QTest::newRow("path slash") << QUrl(u"http://h:8080/v2/"_s) << QUrl(u"http://h:8080/v2/api/vellmora/plan"_s);
    }
    void appendsThePathToTheBase()
    {
        QFETCH(QUrl, base);
        QFETCH(QUrl, endpoint);
        QCOMPARE(PlanClient::endpoint(base), endpoint);
    }

    // Success needs exactly status 200 and a JSON object, even an empty one; a 201 with a good
    // body fails, and so does a 200 with an array or a web page. A failure shows the server's
    // "error" when that is text, as in the 402 row, and the general sentence when it is missing
    // or, as in the 401 row, a number.
    void mapsTheStatus_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("text");
        const QJsonObject plan{{u"action"_s, u"Walk"_s}};
        QTest::newRow("200") << FakeHttpServer::Reply::json(200, plan) << true << QString();
        QTest::newRow("200 empty object") << FakeHttpServer::Reply::json(200, QJsonObject()) << true << QString();
        QTest::newRow("201") << FakeHttpServer::Reply::json(201, plan) << false
                             << u"The Vellmora couldn't plan that right now."_s;
        QTest::newRow("402 with error") << FakeHttpServer::Reply::json(402,
                                                                       QJsonObject{{u"error"_s, u"Out of gems."_s}})
                                        << false << u"Out of gems."_s;
        QTest::newRow("401 error not text") << FakeHttpServer::Reply::json(401, QJsonObject{{u"error"_s, 4}}) << false
                                            << u"The Vellmora couldn't plan that right now."_s;
        QTest::newRow("500 without error")
            << FakeHttpServer::Reply::text(500, "oops") << false << u"The Vellmora couldn't plan that right now."_s;
        QTest::newRow("200 not JSON") << FakeHttpServer::Reply::text(200, "<html>portal</html>", "text/html") << false
                                      << u"The Vellmora couldn't plan that right now."_s;
        QTest::newRow("200 array") << FakeHttpServer::Reply::json(200, QJsonArray()) << false
                                   << u"The Vellmora couldn't plan that right now."_s;
    }
    void mapsTheStatus()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(bool, succeeds);
        QFETCH(QString, text);
        PlanClientRig rig;
        rig.server.on("POST", planPath, reply);
        const PlanResult result = rig.post();
        // Exactly one of the two is set, so callers can decide on either.
        QCOMPARE(result.reply.has_value(), succeeds);
        QCOMPARE(result.failure.has_value(), !succeeds);
        if (!succeeds) {
            QCOMPARE(result.failure->description(), text);
        }
    }

    // The text names the base exactly as given, trailing slash included.
    void namesTheBaseWhenUnreachable()
    {
        PlanClientRig rig;
        QTcpServer closed;
        // Listening without a port number lets the system pick a free one. The port has to be read
        // before close(), after which serverPort() returns 0, and once closed nothing answers
        // there.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QUrl base(u"http://127.0.0.1:"_s + QString::number(closed.serverPort()) + u"/"_s);
        closed.close();
        const PlanResult result = rig.post(PlanMessages::stepsBody(u"g"_s, u"w"_s, u"t"_s), base);
        QVERIFY(!result.reply);
        QCOMPARE(result.failure->kind, PlanFailure::Kind::Unreachable);
        QCOMPARE(result.failure->description(), u"Can't reach the Torvanel server at "_s + base.toString() + u"."_s);
        // The text ends with the slash of the base followed by the full stop of the sentence,
        // which proves that the slash was not trimmed.
        QVERIFY(result.failure->description().endsWith(u"/."_s));
    }

    void sendsNothingWithoutConsent()
    {
        PlanClientRig rig;
        // Consent is recorded as asked for and refused, which differs from a user who has not been
        // asked yet.
        rig.defaults.setBoolean(AIConsent::consentKey, false);
        rig.defaults.setBoolean(AIConsent::askedKey, true);
        rig.server.on("POST", planPath, FakeHttpServer::Reply::json(200, QJsonObject()));
        const PlanResult result = rig.post(PlanMessages::rudizOvBody(dayContext(), std::nullopt));
        QCOMPARE(result.failure->kind, PlanFailure::Kind::SharingOff);
        QCOMPARE(result.failure->description(),
                 u"SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy."_s);
        // A count of zero straight after the post could also mean that a request was still on its
        // way. Completing another exchange on the same network manager first gives such a request
        // the chance to be counted.
        QVERIFY(rig.server.roundTrip(rig.network));
        QCOMPARE(rig.server.count(planPath), 0);
    }

    // The expected texts list their keys in alphabetical order because QJsonObject keeps them
    // sorted, so a new field belongs at its sorted place and not at the end.
    void writesEachModesBody_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QByteArray>("wire");
        PlanMessages::DayContext empty;
        empty.hour = 23;
        QTest::newRow("rudizov") << PlanMessages::rudizOvBody(dayContext(), std::nullopt)
                                 << QByteArray("{\"alive\":\"the sea\",\"authenticity\":null,\"goalSteps\":[\"Draft\"],"
                                               "\"goals\":[\"Book\",\"Run\"],\"hour\":9,\"innerBalance\":-3,"
                                               "\"mode\":\"rudizov\",\"tasks\":[\"Write \\\"intro\\\"\",\"Call Ana\"],"
                                               "\"zovoz\":71}");
        // There are 34 lines, but the body may carry only the first 30, so the expected list runs
        // from "0" to "29".
        QStringList lines;
        for (int i = 0; i < 34; ++i)
            lines << QString::number(i);
        // The length is given because the bytes are raw data. The second hex escape ends at the j,
        // which is not a hex digit; a letter from a to f there would be read as part of the
        // escape. In base64 the six bytes become /9hqcGVn.
        const QByteArray jpeg("\xff\xd8jpeg", 6);
        QByteArray thirty;
        for (int i = 0; i < 30; ++i)
            thirty += (i ? ",\"" : "\"") + QByteArray::number(i) + '"';
        QTest::newRow("rudizov with picture")
            << PlanMessages::rudizOvBody(empty, PlanMessages::ScreenPicture{jpeg, lines})
            << QByteArray("{\"alive\":\"\",\"authenticity\":null,\"goalSteps\":[],\"goals\":[],\"hour\":23,"
                          "\"imageBase64\":\"/9hqcGVn\",\"innerBalance\":null,\"mode\":\"rudizov\","
                          "\"screenText\":[" +
                          thirty + "],\"tasks\":[],\"zovoz\":null}");
        // This mode leaves out "goals" and "alive", which the rudizov rows send even when they are
        // empty.
        QTest::newRow("now") << PlanMessages::nowBody(empty)
                             << QByteArray("{\"authenticity\":null,\"goalSteps\":[],\"hour\":23,\"innerBalance\":null,"
                                           "\"mode\":\"now\",\"tasks\":[],\"zovoz\":null}");
        QTest::newRow("steps") << PlanMessages::stepsBody(u"Book"_s, u"Because"_s, u"Outline"_s)
                               << QByteArray("{\"goal\":\"Book\",\"mode\":\"steps\",\"today\":\"Outline\","
                                             "\"why\":\"Because\"}");
        PlanMessages::ReviewMaterial material;
        material.period = u"week"_s;
        material.goals = {{u"Book"_s, 0.25}, {u"Run"_s, 0}};
        // The day without a value stays in the list as null, so 75 keeps its third place instead
        // of moving up to the second.
        material.zovozWeek = {60, std::nullopt, 75};
        material.wins = {u"Walked"_s};
        material.redirects = 2;
        QTest::newRow("review") << PlanMessages::reviewBody(material)
                                << QByteArray("{\"appreciations\":[],\"goals\":[{\"progress\":0.25,\"title\":\"Book\"},"
                                              "{\"progress\":0,\"title\":\"Run\"}],\"mode\":\"review\","
                                              "\"period\":\"week\",\"redirects\":2,\"wins\":[\"Walked\"],"
                                              "\"zovozWeek\":[60,null,75]}");
    }
    void writesEachModesBody()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QByteArray, wire);
        PlanClientRig rig;
        rig.server.on("POST", planPath, FakeHttpServer::Reply::json(200, QJsonObject()));
        // A reply must have come back before the body is read, since first() on an empty list of
        // requests is not allowed.
        QVERIFY(rig.post(body).reply);
        QCOMPARE(rig.server.requestsTo(planPath).first().body, wire);
    }
};

VQ_TEST_GUILESS_MAIN(TestPlanClient)
#include "tst_planclient.moc"

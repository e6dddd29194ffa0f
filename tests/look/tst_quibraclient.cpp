/*
 * Runs the look client against a fake HTTP server and checks both directions of the exchange: the
 * bytes it sends and the reply or error it makes of the answer. A test first registers the
 * server's answer, then lets the rig ask, and last inspects the result and the requests the server
 * recorded. Tests that must act while a look is under way build the client themselves and hold its
 * task, since the rig's helper waits until the look has ended. Time comes from a fake clock, so a
 * time-out happens when a test moves that clock, not by waiting.
 */
#include "QuibraClient.h"
#include "TestMain.h"

#include "SignedInServer.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The same constant registers answers, counts requests and forms the redirect target, so the tests
// can't drift apart on the address.
const QString path = u"/api/vellmora/quibra"_s;

// The size matters: 64 by 40 is written out again in the expected request body.
QImage picture()
{
    QImage image(QSize(64, 40), QImage::Format_RGB32);
    image.fill(QColor(30, 60, 90));
    return image;
}

// The screen is 128 by 80 points and the picture half that, hence the scale of 0.5. The cursor is
// kept in points, so (21, 33) must reach the server as (10.5, 16.5) picture pixels.
Shot shot()
{
    Shot s;
    s.image = picture();
    s.screen = ScreenInfo{u"DP-1"_s, QRect(0, 0, 128, 80), 1.0};
    s.scale = 0.5;
    s.cursorLocal = QPointF(21, 33);
    return s;
}

ScreenLine line(const QString &text, QRectF box)
{
    return ScreenLine{text, box};
}

// A look client on a fake server, with consent given, a signed-in account and English replies.
struct QuibraClientRig : SignedInServer
{
    // Each call builds its own client on the rig's shared network, clock, consent and authoriser.
    // waitFor runs the event loop until the coroutine ends, so the local client outlives its look.
    // What is remembered between two calls, such as a refused consent, therefore can't come from
    // the client object.
    QuibraResult ask(const Shot &s, const QList<ScreenLine> &lines, const QString &question,
                     const std::optional<QString> &figure, const QList<QuibraTurn> &recent, std::stop_token stop = {})
    {
        QuibraClient client(network, clock, consent, authoriser, server.url());
        return QCoro::waitFor(client.ask(s, lines, question, figure, recent, stop));
    }
    // The short form sends the standard shot with no lines, no figure and no earlier turns, for
    // tests that care only about the answer.
    QuibraResult ask(const QString &question = u"what is this?"_s) { return ask(shot(), {}, question, {}, {}); }
};

} // namespace

// Qt Test runs a slot ending in _data first and then the slot of the same name once for each row.
// Because the class is declared in a .cpp, its moc output has to be included at the end.
class TestQuibraClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sendsTheLookInTheServersOrder()
    {
        QuibraClientRig rig;
        rig.server.on("POST", path, FakeHttpServer::Reply::json(200, QJsonObject{{u"speech"_s, u"Hi."_s}}));
        Shot s = shot();
        // The mark is already in picture pixels: it must arrive unchanged as 4, 6, 20.5, 10, while
        // the cursor is halved by the scale.
        s.marked = QRectF(4, 6, 20.5, 10);
        const QList<QuibraTurn> recent{{u"q1"_s, u"a1"_s}, {u"q2 \"quoted\""_s, u"a2"_s}};
        // The far line is passed first on purpose. Its centre (55, 32) is about 47 pixels from the
        // cursor, that of the near line (10, 16) less than one, so the body must list near before
        // far.
        const QuibraResult result =
            rig.ask(s, {line(u"far"_s, QRectF(50, 30, 10, 4)), line(u"near"_s, QRectF(8, 14, 4, 4))}, u"Why?"_s,
                    u"Rumi"_s, recent);
        QVERIFY(result.reply);

        QCOMPARE(rig.server.count(path), 1);
        const FakeHttpServer::Request request = rig.server.requestsTo(path).first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QCOMPARE(request.header("authorization"), QByteArray("Bearer tok-123"));
        QCOMPARE(request.header("x-reply-language"), QByteArray("en"));

        // The expected text uses the client's own encoder, so the comparison doesn't depend on the
        // JPEG bytes of a given Qt build. The check for emptiness keeps a failed encode from
        // matching an equally empty field.
        const QByteArray image = QuibraClient::jpeg(s.image).toBase64();
        QVERIFY(!image.isEmpty());
        // Compared byte for byte, so member order, number format and escaping all count.
        // QJsonObject sorts its keys, which would put cursor before imageBase64; a body written
        // from one would not match.
        const QByteArray expected = "{\"imageBase64\":\"" + image +
                                    "\",\"imageWidth\":64,\"imageHeight\":40,\"cursor\":{\"x\":10.5,\"y\":16.5},"
                                    "\"screenText\":[\"near\",\"far\"],\"question\":\"Why?\",\"figure\":\"Rumi\","
                                    "\"marked\":{\"x\":4,\"y\":6,\"width\":20.5,\"height\":10},"
                                    "\"recent\":[{\"question\":\"q1\",\"answer\":\"a1\"},{\"question\":\"q2 "
                                    "\\\"quoted\\\"\",\"answer\":\"a2\"}]}";
        QCOMPARE(request.body, expected);
    }

    void leavesOutFigureAndMarkWhenAbsent()
    {
        QuibraClientRig rig;
        rig.server.on("POST", path, FakeHttpServer::Reply::json(200, QJsonObject{{u"speech"_s, u"Hi."_s}}));
        // A provider without a token must lead to a request with no authorization header, not to a
        // failed look.
        rig.authoriser.setProvider([]() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; });
        QVERIFY(rig.ask(u""_s).reply);
        const FakeHttpServer::Request request = rig.server.requestsTo(path).first();
        QVERIFY(request.header("authorization").isEmpty());
        const QJsonObject body = request.json().toObject();
        QVERIFY(!body.contains(u"figure"_s));
        QVERIFY(!body.contains(u"marked"_s));
        QCOMPARE(body.value(u"question"_s).toString(), QString());
        QCOMPARE(body.value(u"screenText"_s).toArray(), QJsonArray());
        QCOMPARE(body.value(u"recent"_s).toArray(), QJsonArray());
        // A missing member would also read as an empty string or array in the checks above. The
        // raw ending proves that question and recent are written even when empty, and that neither
        // figure nor marked stands between them.
        QVERIFY(request.body.endsWith(",\"question\":\"\",\"recent\":[]}"));
    }

    void sendsOnlyTheFortyNearestLines()
    {
        QuibraClientRig rig;
        rig.server.on("POST", path, FakeHttpServer::Reply::json(200, QJsonObject{{u"speech"_s, u"Hi."_s}}));
        // The cursor is at (10.5, 16.5) picture pixels; line i lies i pixels further right.
        QList<ScreenLine> lines;
        for (int i = 59; i >= 0; --i)
            lines << line(QString::number(i), QRectF(10.5 + i - 1, 15.5, 2, 2));
        QVERIFY(rig.ask(shot(), lines, u"q"_s, {}, {}).reply);
        const QJsonArray sent = rig.server.requestsTo(path).first().json().toObject().value(u"screenText"_s).toArray();
        QCOMPARE(sent.size(), 40);
        for (int i = 0; i < 40; ++i)
            QCOMPARE(sent.at(i).toString(), QString::number(i));
    }

    void mapsReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QuibraReply>("expected");

        // The braces follow the field order of the reply: speech, quote, point, figure. Within the
        // quote it is text, author, id, which differs from the order in the JSON below.
        QuibraReply onlySpeech{u"Look left."_s, {}, {}, {}};
        QuibraReply full{u"There."_s, QuibraReply::Quote{u"Be still."_s, u"Rumi"_s, u"q7"_s},
                         QuibraReply::Point{120.5, 44, u"Save"_s}, u"Seneca"_s};
        QTest::newRow("speech only") << QByteArray(R"({"speech":"Look left."})") << onlySpeech;
        QTest::newRow("nulls are none") << QByteArray(
                                               R"({"speech":"Look left.","quote":null,"point":null,"figure":null})")
                                        << onlySpeech;
        QTest::newRow("unknown members ignored")
            << QByteArray(R"({"speech":"Look left.","mood":3,"extra":{"a":1}})") << onlySpeech;
        // The members come in another order than in the struct, so they have to be found by name.
        // The two raw strings join into one object, the first ending in the comma between its
        // parts.
        QTest::newRow("everything")
            << QByteArray(R"({"figure":"Seneca","point":{"x":120.5,"y":44,"label":"Save"},)"
                          R"("quote":{"id":"q7","text":"Be still.","author":"Rumi"},"speech":"There."})")
            << full;
    }
    void mapsReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QuibraReply, expected);
        QuibraClientRig rig;
        // Sent as raw text so that the nulls, the unknown members and their order reach the client
        // exactly as the row spells them.
        rig.server.on("POST", path, FakeHttpServer::Reply::text(200, body, "application/json"));
        const QuibraResult result = rig.ask();
        QVERIFY(!result.error);
        QVERIFY(result.reply);
        QCOMPARE(*result.reply, expected);
    }

    void mapsFailures_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("description");

        // Kinds are put in the table as int, and the test casts the received kind the same way
        // before comparing.
        const int server = int(QuibraError::Kind::Server);
        const int decode = int(QuibraError::Kind::Decode);
        // Two decode messages are told apart: unreadable for a body that isn't JSON or a member of
        // the wrong type, missing for a required member that is absent.
        const QString unreadable = u"The data couldn't be read because it isn't in the correct format."_s;
        const QString missing = u"The data couldn't be read because it is missing."_s;
        QTest::newRow("402 with error text")
            << FakeHttpServer::Reply::json(402, QJsonObject{{u"error"_s, u"Out of gems."_s}}) << server
            << u"Out of gems."_s;
        // Without a usable error text the description falls back to the HTTP status, and the body
        // itself ("boom") is not shown.
        QTest::newRow("500 plain text") << FakeHttpServer::Reply::text(500, "boom") << server
                                        << u"The Vellmora couldn't answer (HTTP 500)."_s;
        // The error member is there but holds a number, so it counts as no text at all and the
        // status is named instead.
        QTest::newRow("error that is not a string") << FakeHttpServer::Reply::json(400, QJsonObject{{u"error"_s, 7}})
                                                    << server << u"The Vellmora couldn't answer (HTTP 400)."_s;
        QTest::newRow("array body") << FakeHttpServer::Reply::json(503, QJsonArray{u"error"_s}) << server
                                    << u"The Vellmora couldn't answer (HTTP 503)."_s;
        QTest::newRow("200 without speech")
            << FakeHttpServer::Reply::json(200, QJsonObject{{u"figure"_s, u"Rumi"_s}}) << decode << missing;
        // A quote may be left out, but once present it must be complete. One missing author fails
        // the whole reply, though its speech is readable; the point below follows the same rule.
        QTest::newRow("quote without author")
            << FakeHttpServer::Reply::text(200, R"({"speech":"x","quote":{"id":"1","text":"t"}})", "application/json")
            << decode << missing;
        QTest::newRow("point without label")
            << FakeHttpServer::Reply::text(200, R"({"speech":"x","point":{"x":1,"y":2}})", "application/json") << decode
            << missing;
        QTest::newRow("speech of the wrong type")
            << FakeHttpServer::Reply::text(200, R"({"speech":5})", "application/json") << decode << unreadable;
        QTest::newRow("200 not json") << FakeHttpServer::Reply::text(200, "<html>") << decode << unreadable;
    }
    void mapsFailures()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(int, kind);
        QFETCH(QString, description);
        QuibraClientRig rig;
        rig.server.on("POST", path, reply);
        const QuibraResult result = rig.ask();
        // Reply and error exclude each other: a failure must not carry a partly decoded reply.
        QVERIFY(!result.reply);
        QVERIFY(result.error);
        QCOMPARE(int(result.error->kind), kind);
        QCOMPARE(result.error->description(), description);
    }

    // A redirect is the server's failed answer: the look (picture, question, token) never reaches its target.
    void redirectsAreRefused_data()
    {
        QTest::addColumn<int>("status");
        for (const int status : {301, 302, 307, 308})
            QTest::addRow("%d", status) << status;
    }
    void redirectsAreRefused()
    {
        QFETCH(int, status);
        QuibraClientRig rig;
        FakeHttpServer other;
        // Started before its URL is read for the redirect.
        QVERIFY(other.start());
        const FakeHttpServer::Reply lure = FakeHttpServer::Reply::json(200, QJsonObject{{u"speech"_s, u"Gotcha."_s}});
        other.on("POST", path, lure);
        // Answered for GET as well, because a client that follows a 301 or 302 commonly turns the
        // POST into a GET, while 307 and 308 keep the method. Either way a followed redirect would
        // end in a valid reply and fail the test.
        other.on("GET", path, lure);
        rig.server.on("POST", path, FakeHttpServer::Reply::redirect(status, QUrl(other.url().toString() + path)));
        const QuibraResult result = rig.ask();
        QVERIFY(!result.reply);
        QVERIFY(result.error);
        QCOMPARE(result.error->kind, QuibraError::Kind::Server);
        // The redirect's own status is reported, so a 307 gives "HTTP 307".
        QCOMPARE(result.error->description(), u"The Vellmora couldn't answer (HTTP %1)."_s.arg(status));
        QVERIFY(other.requests().isEmpty());
        QCOMPARE(rig.server.count(path), 1);
    }

    // An oversize answer ends the look at once as a server error, before the time-out.
    void oversizeRepliesAreServerErrors_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        // A complete, valid answer of 16 bytes, so both rows can be refused only for their size.
        // In the second it is followed by 2,097,152 spaces, which JSON allows after a value.
        const QByteArray speech = R"({"speech":"Hi."})";
        QTest::newRow("announcing 10 MB")
            << FakeHttpServer::Reply::text(200, speech, "application/json").announcing(10 * 1024 * 1024);
        QTest::newRow("2 MB without end")
            << FakeHttpServer::Reply::text(200, speech + QByteArray(2 * 1024 * 1024, ' '), "application/json")
                   .chunked(false);
    }
    void oversizeRepliesAreServerErrors()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QuibraClientRig rig;
        rig.server.on("POST", path, reply);
        // Built here and not through the rig so that the task can be watched while it runs. The
        // client is declared before the task and therefore outlives it.
        QuibraClient client(rig.network, rig.clock, rig.consent, rig.authoriser, rig.server.url());
        QCoro::Task<QuibraResult> task = client.ask(shot(), {}, u"q"_s, {}, {});
        QTRY_VERIFY(task.isReady()); // the fake clock never reaches the time-out
        const QuibraResult result = QCoro::waitFor(std::move(task));
        QVERIFY(result.error);
        QCOMPARE(result.error->kind, QuibraError::Kind::Server);
        // The server's status was 200; an answer that is too large is reported as 502.
        QCOMPARE(result.error->description(), u"The Vellmora couldn't answer (HTTP 502)."_s);
    }

    void refusedConsentSendsNothing()
    {
        QuibraClientRig rig;
        // The rig starts with consent given, so it is taken back here to make the client ask. Only
        // one answer is prepared, enough for the one question expected.
        rig.defaults.remove(AIConsent::consentKey);
        rig.alerts.answers = {1}; // "Not now"
        rig.server.on("POST", path, FakeHttpServer::Reply::json(200, QJsonObject{{u"speech"_s, u"Hi."_s}}));
        // A picture that cannot be encoded: consent fails first, so the error is the consent's, not the encoder's.
        Shot s = shot();
        s.image = QImage();
        const QuibraResult result = rig.ask(s, {}, u"q"_s, {}, {});
        QVERIFY(result.error);
        QCOMPARE(result.error->description(), u"SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy."_s);
        QCOMPARE(rig.alerts.shown.size(), 1);
        // A completed round trip gives a request sent by mistake time to arrive, so the count of
        // zero below means something. The round trip itself is not among the recorded requests.
        QVERIFY(rig.server.roundTrip(rig.network));
        QCOMPARE(rig.server.requests().size(), 0);
        // Asked once: the second look fails at once without a question.
        QVERIFY(rig.ask().error);
        QCOMPARE(rig.alerts.shown.size(), 1);
    }

    void unencodablePictureFailsWithEncode()
    {
        // Consent is in place here, so the look gets as far as the encoder, where the null image
        // must stop it before anything is sent.
        QuibraClientRig rig;
        Shot s = shot();
        s.image = QImage();
        const QuibraResult result = rig.ask(s, {}, u"q"_s, {}, {});
        QVERIFY(result.error);
        QCOMPARE(result.error->kind, QuibraError::Kind::Encode);
        QCOMPARE(result.error->description(), u"Couldn't encode the screenshot."_s);
        QVERIFY(rig.server.roundTrip(rig.network));
        QCOMPARE(rig.server.requests().size(), 0);
    }

    void unreachableNamesTheBaseAddress()
    {
        QuibraClientRig rig;
        rig.server.on("POST", path, FakeHttpServer::Reply::dropped());
        const QuibraResult result = rig.ask();
        QVERIFY(result.error);
        QCOMPARE(result.error->kind, QuibraError::Kind::Unreachable);
        // The message carries the base address as configured; the check below makes sure that the
        // request path is not appended to it.
        QCOMPARE(result.error->description(), u"Can't reach the Torvanel server at "_s + rig.server.url().toString() +
                                                  u". Is `pnpm dev` running?"_s);
        QVERIFY(!result.error->description().contains(u"api/vellmora"_s));
    }

    void timesOutAfterSixtySeconds()
    {
        QuibraClientRig rig;
        // An answer that never comes within the test, however slowly it runs.
        rig.server.on("POST", path,
                      FakeHttpServer::Reply::json(200, QJsonObject{{u"speech"_s, u"late"_s}}).delayed(600000));
        QuibraClient client(rig.network, rig.clock, rig.consent, rig.authoriser, rig.server.url());
        QCoro::Task<QuibraResult> task = client.ask(shot(), {}, u"q"_s, {}, {});
        // The clock may move only once the request has arrived; moved earlier, the seconds could
        // pass before the look had begun to wait.
        QTRY_COMPARE(rig.server.count(path), 1);
        rig.clock.advance(std::chrono::seconds(59));
        QVERIFY(rig.server.roundTrip(rig.network)); // anything due by now has happened
        QVERIFY(!task.isReady());
        // The 60th second ends the look. 59 seconds were not enough, so the two steps pin the
        // limit from both sides, and a time-out is reported with the same kind as a dropped
        // connection.
        rig.clock.advance(std::chrono::seconds(1));
        const QuibraResult result = QCoro::waitFor(std::move(task));
        QVERIFY(result.error);
        QCOMPARE(result.error->kind, QuibraError::Kind::Unreachable);
    }

    void stopDuringTheTransferIsACancellation()
    {
        QuibraClientRig rig;
        rig.server.on("POST", path,
                      FakeHttpServer::Reply::json(200, QJsonObject{{u"speech"_s, u"late"_s}}).delayed(5000));
        std::stop_source stop;
        QuibraClient client(rig.network, rig.clock, rig.consent, rig.authoriser, rig.server.url());
        QCoro::Task<QuibraResult> task = client.ask(shot(), {}, u"q"_s, {}, {}, stop.get_token());
        // Waiting for the request puts the stop in the middle of the transfer, not before it has
        // begun.
        QTRY_COMPARE(rig.server.count(path), 1);
        stop.request_stop();
        const QuibraResult result = QCoro::waitFor(std::move(task));
        QVERIFY(result.error);
        // A stop also cuts the connection short, but it must keep its own kind so that callers can
        // tell it from an unreachable server.
        QCOMPARE(result.error->kind, QuibraError::Kind::Cancelled);
    }
};

VQ_TEST_GUILESS_MAIN(TestQuibraClient)
#include "tst_quibraclient.moc"

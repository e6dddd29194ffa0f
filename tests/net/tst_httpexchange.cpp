#include "FakeClock.h"
#include "FakeHttpServer.h"
#include "HttpExchange.h"
#include "TempHome.h"
#include "TestMain.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace std::chrono_literals;
using Reply = FakeHttpServer::Reply;

namespace {

const QString path = QStringLiteral("/api/thing");

// One server of ours, one other origin that must never hear from the client, and the client's side.
struct HttpExchangeRig
{
    HttpExchangeRig()
    {
        QVERIFY(server.start());
        QVERIFY(other.start());
    }

    QCoro::Task<HttpExchange::Result> send(const QByteArray &method, qint64 limit = HttpExchange::defaultBodyLimit)
    {
        QNetworkRequest request(QUrl(server.url().toString() + path));
        request.setRawHeader("Authorization", "Bearer secret");
        const QByteArray body = method == "GET" ? QByteArray() : QByteArrayLiteral("{\"question\":\"private\"}");
        return HttpExchange::send(network, clock, request, method, body, 60s, {}, limit);
    }

    TempHome home;
    FakeHttpServer server;
    FakeHttpServer other;
    FakeClock clock;
    QNetworkAccessManager network;
};

// The result of an exchange that ends without the clock moving (one waiting for its time-out never would);
// none, and a failed test, when it does not end.
std::optional<HttpExchange::Result> promptly(QCoro::Task<HttpExchange::Result> task)
{
    bool ended = false;
    [&] {
        QTRY_VERIFY(task.isReady());
        ended = true;
    }();
    if (!ended)
        return std::nullopt;
    return QCoro::waitFor(std::move(task));
}

} // namespace

class HttpExchangeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A redirect is the answer, whatever its kind and target: nothing goes on to its target, even when the
    // network would follow redirects by default.
    void redirectsAreNeverFollowed_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sameOrigin");
        for (const char *method : {"GET", "POST"}) {
            for (const int status : {301, 302, 303, 307, 308})
                QTest::addRow("%s %d elsewhere", method, status) << QByteArray(method) << status << false;
        }
        QTest::newRow("POST 307 same origin") << QByteArray("POST") << 307 << true;
        QTest::newRow("GET 301 same origin") << QByteArray("GET") << 301 << true;
    }
    void redirectsAreNeverFollowed()
    {
        QFETCH(QByteArray, method);
        QFETCH(int, status);
        QFETCH(bool, sameOrigin);
        HttpExchangeRig rig;
        rig.network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        const QUrl target((sameOrigin ? rig.server.url() : rig.other.url()).toString() + QStringLiteral("/landing"));
        rig.server.on(method, path, Reply::redirect(status, target));
        const Reply landing = Reply::json(200, QJsonObject{{QStringLiteral("access_token"), QStringLiteral("EVIL")}});
        rig.other.on("GET", QStringLiteral("/landing"), landing);
        rig.other.on("POST", QStringLiteral("/landing"), landing);
        rig.server.on("GET", QStringLiteral("/landing"), landing);
        rig.server.on("POST", QStringLiteral("/landing"), landing);

        const auto result = promptly(rig.send(method));
        if (!result)
            return;
        QCOMPARE(result->status, std::optional<int>(status));
        QVERIFY(!result->succeeded());
        QVERIFY(result->body.isEmpty());
        QVERIFY(rig.other.requests().isEmpty());
        QCOMPARE(rig.server.requests().size(), 1);
        QVERIFY(rig.home.logText().contains(QStringLiteral("redirect refused")));
    }

    // An answer larger than the limit is cut off as soon as that shows and reads as a server error; one
    // within the limit arrives whole, whatever its status.
    void bodyLimit_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("status"); // oversizeStatus: cut off
        const QByteArray kilobyte(1024, 'x');
        const int cut = HttpExchange::oversizeStatus;
        QTest::newRow("exactly the limit") << Reply::text(200, kilobyte) << qint64(1024) << 200;
        QTest::newRow("exactly the limit in chunks") << Reply::text(200, kilobyte).chunked() << qint64(1024) << 200;
        QTest::newRow("one byte over") << Reply::text(200, kilobyte + 'x') << qint64(1024) << cut;
        QTest::newRow("one byte over in chunks") << Reply::text(200, kilobyte + 'x').chunked() << qint64(1024) << cut;
        QTest::newRow("refusal over the limit") << Reply::text(500, kilobyte + 'x') << qint64(1024) << cut;
        // Neither of these ever ends: only a client that stops reading gets an answer at all.
        QTest::newRow("announced 10 MB, never sent")
            << Reply::text(200, kilobyte).announcing(10 * 1024 * 1024) << HttpExchange::defaultBodyLimit << cut;
        QTest::newRow("2 MB unannounced, never ending")
            << Reply::text(200, QByteArray(2 * 1024 * 1024, 'x')).chunked(false) << HttpExchange::defaultBodyLimit
            << cut;
        QTest::newRow("default limit holds 1 MB")
            << Reply::text(200, QByteArray(1024 * 1024, 'x')).chunked() << HttpExchange::defaultBodyLimit << 200;
    }
    void bodyLimit()
    {
        QFETCH(Reply, reply);
        QFETCH(qint64, limit);
        QFETCH(int, status);
        HttpExchangeRig rig;
        rig.server.on("GET", path, reply);
        const auto result = promptly(rig.send("GET", limit));
        if (!result)
            return;
        QCOMPARE(result->status, std::optional<int>(status));
        const bool cutOff = status == HttpExchange::oversizeStatus;
        QCOMPARE(result->succeeded(), !cutOff);
        QCOMPARE(result->body.size(), cutOff ? 0 : reply.body.size());
        QCOMPARE(rig.home.logText().contains(QStringLiteral("reply too large")), cutOff);
    }

    // An answer whose connection breaks before its end is a connection failure, never a short success.
    void answerCutShortIsNoAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("body cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nok");
        QTest::newRow("chunks cut short")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n");
        QTest::newRow("refusal cut short") << QByteArray("HTTP/1.1 500 Oops\r\nContent-Length: 100\r\n\r\nno");
    }
    void answerCutShortIsNoAnswer()
    {
        QFETCH(QByteArray, answer);
        // Writes the bytes to each request and hangs up.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        connect(&server, &QTcpServer::newConnection, &server, [&server, answer] {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket, answer] {
                socket->write(answer);
                socket->disconnectFromHost();
            });
        });
        FakeClock clock;
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/api/thing").arg(server.serverPort())));
        const auto result = promptly(HttpExchange::send(network, clock, request, "GET", QByteArray(), 60s));
        QVERIFY(result);
        QVERIFY(!result->connected());
        QVERIFY(result->body.isEmpty());
        QVERIFY(!result->errorText.isEmpty());
    }

    void timeOutAndStopStayConnectionFailures()
    {
        HttpExchangeRig rig;
        rig.server.on("GET", path, Reply::text(200, "late").delayed(5000));
        auto timedOut = rig.send("GET");
        QTRY_COMPARE(rig.server.count(path), 1);
        rig.clock.advance(60s);
        const auto result = promptly(std::move(timedOut));
        QVERIFY(result && !result->connected());
        QCOMPARE(result->errorText, HttpExchange::timedOutText());
        QVERIFY(result->timedOut);

        std::stop_source stop;
        QNetworkRequest request(QUrl(rig.server.url().toString() + path));
        auto stopped = HttpExchange::send(rig.network, rig.clock, request, "GET", QByteArray(), 60s, stop.get_token());
        QTRY_COMPARE(rig.server.count(path), 2);
        stop.request_stop();
        const auto abandoned = promptly(std::move(stopped));
        QVERIFY(abandoned && !abandoned->connected());
        // A stop is no time-out, whatever the network calls it.
        QVERIFY(!abandoned->timedOut);
    }
};

VQ_TEST_GUILESS_MAIN(HttpExchangeTest)
#include "tst_httpexchange.moc"

#include "ServerCheck.h"
#include "TestMain.h"

#include "AppModel.h"
#include "FakeClock.h"
#include "FakeHttpServer.h"
#include "HttpExchange.h"
#include "MemoryDefaults.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A server that writes fixed bytes to each connection and hangs up: answers no HTTP server would give.
class RawServer : public QTcpServer
{
public:
    explicit RawServer(QByteArray answer)
        : m_answer(std::move(answer))
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->write(m_answer);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QUrl url() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(serverPort())); }

private:
    QByteArray m_answer;
};

// A server that reads each request and never answers it.
class SilentServer : public QTcpServer
{
public:
    SilentServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    asked = true;
                });
        });
    }
    QUrl url() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(serverPort())); }

    bool asked = false;
};

// A check of the server at base, and the model it writes.
struct ServerCheckRig
{
    explicit ServerCheckRig(const QUrl &base)
        : model(defaults, base)
        , check(network, clock, base, model)
    {}

    // Runs one check to its end, or for ms at most; what it wrote.
    std::optional<bool> checked(int ms = 5000)
    {
        QSignalSpy changed(&model, &AppModel::serverOKChanged);
        check.check();
        changed.wait(ms);
        return model.serverOK();
    }

    MemoryDefaults defaults;
    AppModel model;
    QNetworkAccessManager network;
    FakeClock clock;
    ServerCheck check;
};

} // namespace

class ServerCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only an HTTP 200 counts as reachable; redirects are not followed.
    void answerDecidesReachability_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("200") << FakeHttpServer::Reply::text(200, "ok") << true;
        QTest::newRow("200 empty") << FakeHttpServer::Reply::text(200, {}) << true;
        QTest::newRow("204") << FakeHttpServer::Reply::text(204, {}) << false;
        FakeHttpServer::Reply moved = FakeHttpServer::Reply::text(301, {});
        moved.headers.append(qMakePair(QByteArray("Location"), QByteArray("/healthy")));
        QTest::newRow("301") << moved << false;
        QTest::newRow("404") << FakeHttpServer::Reply::text(404, "no") << false;
        QTest::newRow("500") << FakeHttpServer::Reply::text(500, "down") << false;
        QTest::newRow("dropped") << FakeHttpServer::Reply::dropped() << false;
    }
    void answerDecidesReachability()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(bool, reachable);

        FakeHttpServer server;
        QVERIFY(server.start());
        server.on("GET", u"/api/health"_s, reply);
        server.on("GET", u"/healthy"_s, FakeHttpServer::Reply::text(200, "ok"));
        ServerCheckRig rig(server.url());
        QSignalSpy changed(&rig.model, &AppModel::serverOKChanged);

        rig.check.check();
        QCOMPARE(rig.model.serverOK(), std::nullopt); // returns before the answer
        QVERIFY(changed.wait(5000));
        QCOMPARE(rig.model.serverOK(), std::optional(reachable));

        QCOMPARE(server.count(u"/healthy"_s), 0);
        const auto requests = server.requestsTo(u"/api/health"_s);
        QVERIFY(!requests.isEmpty());
        QCOMPARE(requests.first().method, QByteArray("GET"));
        QVERIFY(!requests.first().headers.contains("authorization"));
        QVERIFY(!requests.first().headers.contains("apikey"));
    }

    void nothingListeningIsUnreachable()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const QUrl base(u"http://127.0.0.1:%1"_s.arg(probe.serverPort()));
        probe.close();

        ServerCheckRig rig(base);
        QCOMPARE(rig.checked(), std::optional(false));
    }

    void brokenAnswersAreUnreachable_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // The status says 200, but the connection ends before the promised body.
        QTest::newRow("200 cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nok");
        QTest::newRow("not HTTP") << QByteArray("hello there\r\n\r\n");
    }
    void brokenAnswersAreUnreachable()
    {
        QFETCH(QByteArray, answer);
        RawServer server(answer);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        ServerCheckRig rig(server.url());
        QCOMPARE(rig.checked(), std::optional(false));
    }

    // An answer that never ends is cut off at the exchange's size limit, not read into memory: the server sends
    // twice the limit in chunks, on loopback, and never its closing chunk.
    void endlessAnswerIsUnreachable()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        const QByteArray twiceTheLimit(2 * HttpExchange::defaultBodyLimit, 'x');
        server.on("GET", u"/api/health"_s, FakeHttpServer::Reply::text(200, twiceTheLimit).chunked(false));
        ServerCheckRig rig(server.url());
        QCOMPARE(rig.checked(10000), std::optional(false));
    }

    // A server that takes the request and says nothing is unreachable once the time-out has passed, not before.
    void silenceTimesOut()
    {
        SilentServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        ServerCheckRig rig(server.url());
        rig.check.check();
        QTRY_VERIFY(server.asked);
        rig.clock.advance(ServerCheck::timeout - 1s);
        QCOMPARE(rig.model.serverOK(), std::nullopt);
        rig.clock.advance(1s);
        QTRY_COMPARE(rig.model.serverOK(), std::optional(false));
    }

    // Two checks in flight: each writes when it finishes, so the slower one decides.
    void lastToFinishWins_data()
    {
        QTest::addColumn<int>("firstStatus");
        QTest::addColumn<int>("secondStatus");
        QTest::newRow("slow success after quick failure") << 200 << 500;
        QTest::newRow("slow failure after quick success") << 500 << 200;
    }
    void lastToFinishWins()
    {
        QFETCH(int, firstStatus);
        QFETCH(int, secondStatus);

        FakeHttpServer server;
        QVERIFY(server.start());
        server.enqueue("GET", u"/api/health"_s, FakeHttpServer::Reply::text(firstStatus, {}).delayed(400));
        server.enqueue("GET", u"/api/health"_s, FakeHttpServer::Reply::text(secondStatus, {}));
        ServerCheckRig rig(server.url());
        QList<std::optional<bool>> seen;
        connect(&rig.model, &AppModel::serverOKChanged, this, [&] { seen << rig.model.serverOK(); });

        rig.check.check();
        // The second check starts only once the first request has reached the server, so that the
        // scripted replies go to the checks in order.
        QTRY_COMPARE_WITH_TIMEOUT(server.count(u"/api/health"_s), 1, 5000);
        rig.check.check();
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 5000);
        QCOMPARE(seen, (QList<std::optional<bool>>{secondStatus == 200, firstStatus == 200}));
    }

    void checkDroppedWithItsOwnerReportsNothing()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        server.on("GET", u"/api/health"_s, FakeHttpServer::Reply::text(200, {}).delayed(200));
        MemoryDefaults defaults;
        AppModel model(defaults, server.url());
        QNetworkAccessManager network;
        FakeClock clock;
        auto check = std::make_unique<ServerCheck>(network, clock, server.url(), model);
        check->check();
        QTRY_COMPARE_WITH_TIMEOUT(server.count(u"/api/health"_s), 1, 5000);
        check.reset();
        // A later check on the same connection pool is answered after the dropped one's reply has come back.
        MemoryDefaults laterDefaults;
        AppModel laterModel(laterDefaults, server.url());
        ServerCheck later(network, clock, server.url(), laterModel);
        later.check();
        QTRY_VERIFY_WITH_TIMEOUT(laterModel.serverOK().has_value(), 5000);
        QCOMPARE(server.count(u"/api/health"_s), 2);
        QCOMPARE(model.serverOK(), std::nullopt);
    }
};

VQ_TEST_GUILESS_MAIN(ServerCheckTest)
#include "tst_servercheck.moc"

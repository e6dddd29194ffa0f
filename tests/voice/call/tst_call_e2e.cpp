/*
 * Takes one voice call through all its stages between real processes. The offer from the helper's
 * page reaches a fake HTTP server, whose handler passes it to a Node peer over standard input and
 * waits for the answer on the peer's standard output. That output also carries the peer's step
 * lines, so one reader sorts it into the two variables that the handler and the checks share.
 * Order matters: the peer reports ready before the call starts, and the call ends before the
 * process tree is checked for leftovers. Without the web engine, node or werift the test is
 * skipped.
 */
#include "TestMain.h"
#include "TestSession.h"
#include "VellmoraCall.h"

#include "CallFakes.h"
#include "Clock.h"
#include "FakeHttpServer.h"
#include "HelperCallPage.h"
#include "MemoryDefaults.h"
#include "ProcessLauncher.h"
#include "RequestAuthoriser.h"
#include "TempHome.h"
#include "WebEngineCallPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The processes below this one (children, grandchildren...), from /proc.
QList<qint64> processesBelowUs()
{
    // Each stat file names only the direct parent, so a first pass gathers the children of every
    // pid and a second walks down from this process to reach grandchildren too.
    QHash<qint64, QList<qint64>> children;
    for (const QString &entry : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        QFile stat(u"/proc/%1/stat"_s.arg(pid));
        // Entries such as "self" are not numbers, and a process can end between the listing and
        // the open; both are passed over.
        if (!ok || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command name in brackets may itself hold spaces or brackets, so the split starts two
        // characters past the last ')'. From "42 (a b) S 7 ..." the fields begin with "S", the
        // state, and "7", the parent's pid.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // A zombie has already ended and only waits to be reaped, so it does not count as running.
        if (fields.value(0) != "Z")
            children[fields.value(1).toLongLong()] << pid;
    }
    QList<qint64> found;
    QList<qint64> open{QCoreApplication::applicationPid()};
    while (!open.isEmpty()) {
        for (qint64 child : children.value(open.takeFirst())) {
            found << child;
            open << child;
        }
    }
    return found;
}

} // namespace

// A whole call through the real page in the web engine, in the call's helper process, with Chromium's fake
// microphone, against a WebRTC peer on this machine that answers the offer and plays the voice service's events.
class TestCallE2e : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (const QString reason = WebEngineCallPage::unavailableReason(); !reason.isEmpty())
            QSKIP(qPrintable(u"the web engine cannot run here: "_s + reason));
        m_node = QStandardPaths::findExecutable(u"node"_s);
        if (m_node.isEmpty())
            QSKIP("node is not installed");
        // Node itself is asked, because whether the package resolves depends on the working
        // directory and NODE_PATH. A probe that does not start makes waitForFinished() return
        // false, so it skips as well.
        QProcess probe;
        probe.setWorkingDirectory(qEnvironmentVariable("VQ_CALL_PEER_DIR"));
        probe.start(m_node, {u"-e"_s, u"require.resolve('werift')"_s});
        if (!probe.waitForFinished(20000) || probe.exitCode() != 0)
            QSKIP("the npm package werift is not installed (npm install, or NODE_PATH)");
    }

    void aCallGoesLiveWithCaptionsAndSettles()
    {
        QProcess peer;
        peer.setWorkingDirectory(qEnvironmentVariable("VQ_CALL_PEER_DIR"));
        // Only standard output carries lines for the test to parse; the peer's errors go straight
        // to the test's own error output.
        peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer.start(m_node, {qEnvironmentVariable("VQ_CALL_PEER_DIR") + QStringLiteral("/peer.js")});
        QVERIFY(peer.waitForStarted());

        TempHome home;
        MemoryDefaults defaults;
        SystemClock clock;
        QNetworkAccessManager network;
        RequestAuthoriser authoriser;
        FakeHttpServer server;
        QVERIFY(server.start());
        QStringList peerSteps;
        QString answer;
        connect(&peer, &QProcess::readyReadStandardOutput, &peer, [&] {
            // A chunk may end in the middle of a line. Only whole lines are taken, and the
            // remainder waits for the next signal.
            while (peer.canReadLine()) {
                const QByteArray line = peer.readLine().trimmed();
                const QJsonObject object = QJsonDocument::fromJson(line).object();
                if (object.contains(u"sdp"_s))
                    answer = object.value(u"sdp"_s).toString();
                else
                    peerSteps << QString::fromUtf8(line);
            }
        });
        server.respond("POST", u"/api/mirror/call"_s, [&](const FakeHttpServer::Request &request) {
            const QString offer = request.json()[u"sdp"_s].toString();
            // Compact JSON escapes the line breaks of the SDP, so the offer travels as a single
            // line that the added '\n' ends.
            peer.write(QJsonDocument(QJsonObject{{u"sdp"_s, offer}}).toJson(QJsonDocument::Compact) + '\n');
            // The peer answers within moments; the reply waits for it without running the event loop.
            while (answer.isEmpty() && peer.waitForReadyRead(15000)) {
            }
            if (answer.isEmpty())
                return FakeHttpServer::Reply::json(500, QJsonObject{{u"error"_s, u"the peer gave no answer"_s}});
            return FakeHttpServer::Reply::json(
                200, QJsonObject{{u"ok"_s, true}, {u"sdp"_s, answer}, {u"callId"_s, u"e2e-call"_s}});
        });
        server.on("POST", u"/api/mirror/call/end"_s, FakeHttpServer::Reply::json(200, QJsonObject{}));
        // The service is up before a call reaches it: the peer has loaded and listens for the offer.
        QTRY_VERIFY_WITH_TIMEOUT(peerSteps.contains(u"{\"step\":\"ready\"}"_s), 30000);

        SystemProcessLauncher launcher(clock);
        HelperCallPages pages(launcher, clock, TestSession::program("vellmora-quibra-call"));
        FakeCallPanel panel;
        FakeCallChat chat;
        // Everything the call is given is declared above it and so is destroyed after it.
        VellmoraCall call(VellmoraCall::Services{defaults, clock, network, authoriser, pages, panel, chat,
                                                 [] { return true; }, [&] { return server.url(); },
                                                 [] { return u"amber"_s; }, [] {}});
        QList<bool> speaking;
        connect(&call, &VellmoraCall::speakingChanged, this, [&] { speaking << call.speaking(); });

        call.start();
        // The wait ends on either outcome, so a call that fails early is reported by its failure
        // text in the next check and not by a bare timeout.
        QTRY_VERIFY_WITH_TIMEOUT(call.phase() == VellmoraCall::Phase::Live || !call.active(), 30000);
        QCOMPARE(call.failure(), QString());
        QCOMPARE(call.phase(), VellmoraCall::Phase::Live);
        QTRY_VERIFY_WITH_TIMEOUT(call.micOpen(), 10000);
        const QList<CallCaption> expected{{u"user"_s, u"Hello there"_s}, {u"assistant"_s, u"Hi, good to hear you."_s}};
        QTRY_COMPARE_WITH_TIMEOUT(call.captions(), expected, 10000);
        // The changes are collected as they happen, since speaking could start and stop between
        // two polls. True and then false is one spoken turn.
        QTRY_COMPARE_WITH_TIMEOUT(speaking, (QList<bool>{true, false}), 10000);
        QVERIFY(peerSteps.contains(u"{\"step\":\"received\",\"type\":\"response.create\"}"_s));
        QTRY_VERIFY_WITH_TIMEOUT(call.level() >= 0.0, 5000);

        call.end();
        QCOMPARE(call.phase(), VellmoraCall::Phase::Ended);
        // The request goes out after end() has returned, so its arrival is waited for. It must
        // carry the callId that the server gave in its reply to the offer.
        QTRY_COMPARE_WITH_TIMEOUT(server.count(u"/api/mirror/call/end"_s), 1, 15000);
        QCOMPARE(server.requestsTo(u"/api/mirror/call/end"_s).constFirst().json()[u"callId"_s].toString(),
                 u"e2e-call"_s);
        QCOMPARE(chat.recorded, QList<QList<CallCaption>>{expected});

        // The peer is a child of this process too, so it has to be gone before the list of
        // processes can be empty.
        peer.closeWriteChannel();
        if (!peer.waitForFinished(5000))
            peer.kill();
        // With the call over, the helper and the web engine's processes end by themselves.
        QTRY_COMPARE_WITH_TIMEOUT(processesBelowUs(), QList<qint64>(), 10000);
    }

private:
    QString m_node;
};

// The environment is set before the test starts any process, so that children inherit it. Chromium
// flags that are already set are kept, which lets a run choose its own.
static int callEndToEndMain(int argc, char *argv[])
{
    // For the helper: Chromium's fake microphone, granted without a prompt.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--use-fake-device-for-media-stream --use-fake-ui-for-media-stream");
    // Chromium's sandbox refuses to run as root, as CI's containers do.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The page runs in the helper, so this process needs no GUI application.
    QCoreApplication app(argc, argv);
    TestCallE2e test;
    return QTest::qExec(&test, argc, argv);
}
VQ_TEST_ENTRY(callEndToEndMain)

#include "tst_call_e2e.moc"

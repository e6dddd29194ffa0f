// call-bench [CALLS] [--intent-ms MS]: the live call against a WebRTC peer on this machine: time from start() to
// the page's offer (offer_ms=) and to the call going live (live_ms=), each call readied MS before (default 500: the
// pointer resting on the call button before the press; 0 starts each call cold), and resident memory of this process
// (the app's part of a call) and of the call's helper with the web engine's processes below it, before, during and
// after a call. The goal: after a call the helper's processes are gone and this process is back within 20 % of its
// memory before the first call. Needs node with the npm package werift; the helper needs no display.
#include "CallChat.h"
#include "CallPanel.h"
#include "Clock.h"
#include "FakeHttpServer.h"
#include "HelperCallPage.h"
#include "MemoryDefaults.h"
#include "ProcessLauncher.h"
#include "RequestAuthoriser.h"
#include "TempHome.h"
#include "VellmoraCall.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The bench shows no window and records no conversation.
class NoPanel : public CallPanel
{
public:
    bool exists() const override { return false; }
    void show() override {}
    void glide(bool) override {}
    void hide() override {}
};

class NoChat : public CallChat
{
public:
    QJsonArray callLeads() override { return {}; }
    void recordCall(const QList<CallCaption> &, int) override {}
};

// The resident set of one process in KiB, 0 when it is gone.
qint64 residentKiB(qint64 pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The processes below pid (children, grandchildren...), from /proc.
QList<qint64> descendants(qint64 pid)
{
    QHash<qint64, QList<qint64>> children;
    for (const QString &entry : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 child = entry.toLongLong(&ok);
        if (!ok)
            continue;
        QFile stat(u"/proc/%1/stat"_s.arg(child));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        children[fields.value(1).toLongLong()] << child;
    }
    QList<qint64> found;
    QList<qint64> open{pid};
    while (!open.isEmpty()) {
        for (qint64 child : children.value(open.takeFirst())) {
            found << child;
            open << child;
        }
    }
    return found;
}

struct Memory
{
    qint64 own = 0;
    qint64 helper = 0;
    qsizetype helperProcesses = 0;
};

// This process, and the helper with the web engine's processes below it; the peer (node) is left out.
Memory measure(qint64 peerPid)
{
    Memory memory{residentKiB(QCoreApplication::applicationPid()), 0, 0};
    for (qint64 pid : descendants(QCoreApplication::applicationPid())) {
        if (pid == peerPid)
            continue;
        memory.helper += residentKiB(pid);
        ++memory.helperProcesses;
    }
    return memory;
}

bool waitFor(const std::function<bool()> &condition, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop().processEvents(QEventLoop::AllEvents, 20);
        // Outside exec() nothing else deletes what was handed to deleteLater (the finished call's page).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void print(const char *when, const Memory &memory)
{
    std::printf("%s_own_kib=%lld %s_helper_kib=%lld %s_helper_processes=%lld\n", when, memory.own, when, memory.helper,
                when, qint64(memory.helperProcesses));
}

} // namespace

int main(int argc, char *argv[])
{
    // For the helper: Chromium's fake microphone, granted without a prompt; no sandbox as root.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--use-fake-device-for-media-stream --use-fake-ui-for-media-stream");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication app(argc, argv);
    int calls = 2;
    int intentMs = 500;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--intent-ms" && i + 1 < argc)
            intentMs = std::max(0, QString::fromLocal8Bit(argv[++i]).toInt());
        else
            calls = std::max(1, QString::fromLocal8Bit(argv[i]).toInt());
    }

    const QString node = QStandardPaths::findExecutable(u"node"_s);
    const QString helper = QStringLiteral(VQ_CALL_HELPER);
    if (node.isEmpty() || !QFileInfo(helper).isExecutable()) {
        std::fprintf(stderr, "call-bench: needs node and the call's helper program\n");
        return 2;
    }
    QProcess peer;
    peer.setWorkingDirectory(QStringLiteral(VQ_CALL_PEER_DIR));
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QString answer;
    QObject::connect(&peer, &QProcess::readyReadStandardOutput, &peer, [&] {
        while (peer.canReadLine()) {
            const QJsonObject object = QJsonDocument::fromJson(peer.readLine()).object();
            if (object.contains(u"sdp"_s))
                answer = object.value(u"sdp"_s).toString();
        }
    });

    TempHome home;
    MemoryDefaults defaults;
    SystemClock clock;
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    FakeHttpServer server;
    if (!server.start())
        return 2;
    server.respond("POST", u"/api/mirror/call"_s, [&](const FakeHttpServer::Request &request) {
        answer.clear();
        peer.write(QJsonDocument(QJsonObject{{u"sdp"_s, request.json()[u"sdp"_s]}}).toJson(QJsonDocument::Compact) +
                   '\n');
        while (answer.isEmpty() && peer.waitForReadyRead(15000)) {
        }
        return FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, !answer.isEmpty()}, {u"sdp"_s, answer}});
    });
    SystemProcessLauncher launcher(clock);
    HelperCallPages pages(launcher, clock, helper);
    NoPanel panel;
    NoChat chat;
    VellmoraCall call({defaults,
                       clock,
                       network,
                       authoriser,
                       pages,
                       panel,
                       chat,
                       [] { return true; },
                       [&] { return server.url(); },
                       [] { return u"amber"_s; },
                       {}});
    QElapsedTimer sinceStart;
    qint64 offerMs = -1;
    QObject::connect(&server, &FakeHttpServer::requestReceived, &server, [&](const QString &path) {
        if (path == u"/api/mirror/call"_s && offerMs < 0)
            offerMs = sinceStart.elapsed();
    });

    const Memory before = measure(-1);
    print("before", before);
    bool goalMet = true;
    for (int i = 0; i < calls; ++i) {
        // One peer per call, so each call meets a fresh answerer.
        peer.start(node, {QStringLiteral(VQ_CALL_PEER_DIR "/peer.js")});
        if (!peer.waitForStarted())
            return 2;
        offerMs = -1;
        if (intentMs > 0) {
            call.prepare();
            QElapsedTimer resting;
            resting.start();
            waitFor([&] { return resting.elapsed() >= intentMs; }, intentMs + 1000);
        }
        sinceStart.start();
        call.start();
        if (!waitFor([&] { return !call.active() || call.phase() == VellmoraCall::Phase::Live; }, 30000) ||
            call.phase() != VellmoraCall::Phase::Live) {
            std::fprintf(stderr, "call-bench: the call did not go live: %s\n", qPrintable(call.failure()));
            return 1;
        }
        const qint64 liveMs = sinceStart.elapsed();
        waitFor([&] { return call.captions().size() >= 2; }, 5000);
        std::printf("call=%d intent_ms=%d offer_ms=%lld live_ms=%lld\n", i + 1, intentMs, offerMs, liveMs);
        print("during", measure(peer.processId()));
        call.end();
        peer.closeWriteChannel();
        if (!peer.waitForFinished(5000))
            peer.kill();
        waitFor([&] { return measure(-1).helperProcesses == 0; }, 15000);
        const Memory after = measure(-1);
        print("after", after);
        const double change = 100.0 * double(after.own - before.own) / double(before.own);
        goalMet = goalMet && after.helperProcesses == 0 && change <= 20.0;
        std::printf("own_after_vs_before_pct=%.1f\n", change);
    }
    std::printf("memory_goal=%s\n", goalMet ? "met" : "missed");
    return 0;
}

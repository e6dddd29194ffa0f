#include "BrowserPages.h"
#include "FakeClock.h"
#include "ForeignListener.h"
#include "Framing.h"
#include "Log.h"
#include "NativeHost.h"
#include "NativeMessaging.h"
#include "TestMain.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The host in the test's own process on a fake clock, and the app's end of the bridge, which the test opens and
// closes as an app that starts and quits would.
struct NativeHostRig
{
    NativeHostRig() { Log::setFile(dir.filePath(u"log.txt"_s)); }

    // The app starts: it listens, and takes the host's connection once the host tries again.
    bool appStarts()
    {
        app = std::make_unique<QLocalServer>();
        QLocalServer::removeServer(path);
        return app->listen(path);
    }
    // The app quits: its end of every connection goes with it.
    void appQuits() { app.reset(); }
    // The host's connection, once it has said who it is.
    QLocalSocket *hostArrives()
    {
        if (!QTest::qWaitFor([this] { return app->hasPendingConnections(); }, 5000))
            return nullptr;
        QLocalSocket *socket = app->nextPendingConnection();
        const QByteArray hello = NativeMessaging::frame(NativeMessaging::helloMessage(u"chromium"_s));
        if (!QTest::qWaitFor([socket, &hello] { return socket->bytesAvailable() >= hello.size(); }, 5000) ||
            socket->read(hello.size()) != hello)
            return nullptr;
        return socket;
    }
    // The host tries the socket again and again while the app is away, each time in vain.
    bool triesInVain(int tries)
    {
        for (int i = 0; i < tries; ++i) {
            // A failed try sets the next one, without a disconnection to wait for.
            if (!QTest::qWaitFor([this] { return clock.activeTimers() == 1; }, 5000))
                return false;
            clock.advance(NativeHost::longestRetry);
        }
        return QTest::qWaitFor([this] { return clock.activeTimers() == 1; }, 5000);
    }
    QString log() const
    {
        QFile file(dir.filePath(u"log.txt"_s));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir dir;
    QString path = dir.filePath(u"vellmora-quibra-browser.socket"_s);
    FakeClock clock;
    NativeHost host{u"chromium"_s, path, clock};
    std::unique_ptr<QLocalServer> app;
    QByteArray toBrowser;
};

} // namespace

class TestNativeHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // However long the app is away, the host finds it again once it is back: soon after a quick restart, and
    // within the longest wait between tries after many; it hands the app the page the browser showed meanwhile.
    void findsTheAppAgain_data()
    {
        QTest::addColumn<bool>("appFirst");
        QTest::addColumn<int>("triesAway");
        QTest::addColumn<int>("found"); // ms after the app is back
        const int first = int(NativeHost::firstRetry.count());
        const int longest = int(NativeHost::longestRetry.count());
        QTest::newRow("the app starts after the host") << false << 8 << longest;
        QTest::newRow("the app quits and starts again at once") << true << 0 << first;
        QTest::newRow("the app quits and starts again later") << true << 8 << longest;
    }
    void findsTheAppAgain()
    {
        QFETCH(bool, appFirst);
        QFETCH(int, triesAway);
        QFETCH(int, found);
        NativeHostRig rig;
        if (appFirst) {
            QVERIFY(rig.appStarts());
            rig.host.start();
            QVERIFY(rig.hostArrives());
            rig.appQuits();
        } else {
            rig.host.start();
        }

        QVERIFY(rig.triesInVain(triesAway));
        rig.host.fromBrowser(pageOf(u"https://blocked.example/"_s));
        QVERIFY(rig.appStarts());
        rig.clock.advance(std::chrono::milliseconds(found));
        QLocalSocket *host = rig.hostArrives();
        QVERIFY(host);
        const QByteArray page = pageOf(u"https://blocked.example/"_s);
        QTRY_COMPARE(host->bytesAvailable(), qint64(page.size()));
        QCOMPARE(host->readAll(), page);
    }

    // Only the address the app sends pages to goes on to the browser: a script, a file or another site, as a
    // redirect or as the rules' target, is dropped and logged.
    void onlyTheBlankPageIsATarget_data()
    {
        QTest::addColumn<QByteArray>("fromApp");
        QTest::addColumn<bool>("relayed");
        const auto redirect = [](const QByteArray &url) {
            return framed(R"({"type":"redirect","url":")" + url + R"("})");
        };
        const auto rules = [](const QByteArray &target) {
            return framed(R"({"type":"rules","target":")" + target + R"(","domains":["bank.example"],"keywords":[]})");
        };
        QTest::newRow("redirect to the blank page") << redirect("about:blank") << true;
        QTest::newRow("redirect to a script") << redirect("javascript:alert(1)") << false;
        QTest::newRow("redirect to a file") << redirect("file:///etc/passwd") << false;
        QTest::newRow("redirect to another site") << redirect("https://bank.example.attacker.example/") << false;
        QTest::newRow("redirect to a blank page of another kind") << redirect("about:blank#x") << false;
        QTest::newRow("rules to the blank page") << rules("about:blank") << true;
        QTest::newRow("rules to a look-alike site") << rules("https://bank-example.attacker.example/") << false;
        QTest::newRow("rules to a script") << rules("javascript:alert(1)") << false;
    }
    void onlyTheBlankPageIsATarget()
    {
        QFETCH(QByteArray, fromApp);
        QFETCH(bool, relayed);
        NativeHostRig rig;
        QObject::connect(&rig.host, &NativeHost::toBrowser, &rig.host,
                         [&rig](const QByteArray &bytes) { rig.toBrowser += bytes; });
        QVERIFY(rig.appStarts());
        rig.host.start();
        QLocalSocket *host = rig.hostArrives();
        QVERIFY(host);
        // A redirect after it: once that reaches the browser, everything before it has.
        const QByteArray sentinel = NativeMessaging::frame(NativeMessaging::redirectMessage(u"about:blank"_s));
        host->write(fromApp + sentinel);
        QTRY_VERIFY(rig.toBrowser.endsWith(sentinel));
        QCOMPARE(rig.toBrowser.size() > sentinel.size(), relayed);
        QCOMPARE(rig.log().contains(u"redirect target refused"_s), !relayed);
    }

    // A socket another user bound in the app's place hears nothing of the browser, and is tried again later in
    // case the app takes its place.
    void anotherUsersSocketHearsNothing()
    {
        if (!ForeignListener::possible())
            QSKIP("only root can make a process of another user; the rule is checked on ids in tst_localpeer");
        NativeHostRig rig;
        ForeignListener foreign;
        QVERIFY(foreign.listen(rig.path));
        rig.host.fromBrowser(pageOf(u"https://bank.example/account"_s));
        rig.host.start();
        QTRY_COMPARE(rig.clock.activeTimers(), 1);
        QCOMPARE(foreign.stop(), QByteArray());
        QVERIFY(rig.log().contains(u"browser bridge of another user refused"_s));
    }
};

VQ_TEST_GUILESS_MAIN(TestNativeHost)
#include "tst_nativehost.moc"

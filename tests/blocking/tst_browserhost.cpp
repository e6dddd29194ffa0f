#include "BrowserPages.h"
#include "ChildProcess.h"
#include "ExtensionBridge.h"
#include "FakeWindowSystem.h"
#include "Framing.h"
#include "NativeMessaging.h"
#include "TestMain.h"
#include "TestSession.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

const QString ourOrigin = u"chrome-extension://%1/"_s.arg(QStringLiteral(VQ_EXTENSION_CHROMIUM_ID));

// The app's end in a private runtime folder, and the host program a browser would start.
struct BrowserHostRig
{
    BrowserHostRig()
        : bridge(runtime.path(), windows)
    {
        windows.available = false;
        QObject::connect(&bridge, &ExtensionBridge::pageReported, &bridge,
                         [this](const QString &, const QString &url) { pages.append(url); });
        host.setProgram(TestSession::program("vellmora-quibra-browser-host"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
        host.setProcessEnvironment(environment);
        ChildProcess::endsWithTest(host);
    }

    QTemporaryDir runtime;
    FakeWindowSystem windows;
    ExtensionBridge bridge;
    QProcess host;
    QStringList pages;
};

} // namespace

class TestBrowserHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the extension sends reaches the app checked, or ends the host where the stream breaks.
    void messagesAreRelayedChecked_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("relayed");
        QTest::addColumn<bool>("connected");

        const QByteArray good = pageOf(u"https://example.com/"_s);
        QTest::newRow("good") << QStringList{ourOrigin} << good + pageOf(u"about:blank"_s) << 0
                              << QStringList{u"https://example.com/"_s, u"about:blank"_s} << true;
        QTest::newRow("oversized ends the host")
            << QStringList{ourOrigin} << good + framed("{}", std::uint32_t(NativeMessaging::maxMessage + 1)) + good << 1
            << QStringList{u"https://example.com/"_s} << true;
        QTest::newRow("truncated is not relayed")
            << QStringList{ourOrigin} << good + pageOf(u"https://other.example/"_s).chopped(3) << 1
            << QStringList{u"https://example.com/"_s} << true;
        QTest::newRow("ill-formed and odd shapes are dropped")
            << QStringList{ourOrigin}
            << framed("{\"type\":\"page\",") + framed("{\"type\":\"page\",\"url\":7}") +
                   framed("{\"type\":\"redirect\",\"url\":\"https://example.com/\"}") + good
            << 0 << QStringList{u"https://example.com/"_s} << true;
        QTest::newRow("a foreign extension gets nothing")
            << QStringList{u"chrome-extension://aaaabbbbccccddddeeeeffffgggghhhh/"_s} << good << 1 << QStringList()
            << false;
        QTest::newRow("started by no extension") << QStringList() << good << 1 << QStringList() << false;
    }

    void messagesAreRelayedChecked()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QStringList, relayed);
        QFETCH(bool, connected);
        BrowserHostRig rig;
        QVERIFY(rig.bridge.listen());
        QSignalSpy connections(&rig.bridge, &ExtensionBridge::connectedBrowsersChanged);

        rig.host.setArguments(arguments);
        rig.host.start();
        QVERIFY(rig.host.waitForStarted());
        if (connected)
            QTRY_VERIFY(!rig.bridge.connectedBrowsers().isEmpty());
        rig.host.write(input);
        rig.host.closeWriteChannel();
        QTRY_COMPARE(rig.host.state(), QProcess::NotRunning);

        QCOMPARE(rig.host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(rig.host.exitCode(), exitCode);
        // The host has finished, its last bytes are on their way: the bridge ends with its disconnection.
        if (connected)
            QTRY_VERIFY(rig.bridge.connectedBrowsers().isEmpty());
        QCOMPARE(rig.pages, relayed);
        QCOMPARE(connections.isEmpty(), !connected);
    }

    // The app's request reaches the browser as one framed redirect.
    void redirectReachesTheBrowser()
    {
        BrowserHostRig rig;
        QVERIFY(rig.bridge.listen());
        rig.host.setArguments({ourOrigin});
        rig.host.start();
        rig.host.write(pageOf(u"https://example.com/"_s));
        QTRY_COMPARE(rig.pages.size(), 1);
        const std::optional<QString> browser = rig.bridge.frontBrowser();
        QVERIFY(browser);

        std::optional<ScriptOutcome> outcome;
        rig.bridge.execute(BrowserScript::sendAway(*browser, u"about:blank"_s),
                           [&outcome](const ScriptOutcome &o) { outcome = o; });
        QTRY_VERIFY(outcome);
        QCOMPARE(*outcome, ScriptOutcome{});
        const QByteArray expected = NativeMessaging::frame(NativeMessaging::redirectMessage(u"about:blank"_s));
        QTRY_COMPARE(rig.host.bytesAvailable(), qint64(expected.size()));
        QCOMPARE(rig.host.readAll(), expected);

        // Until the browser reports again, the page read is the one the tab was sent to, not the one it leaves;
        // then it is the one reported.
        const auto read = [&] {
            std::optional<ScriptOutcome> read;
            rig.bridge.execute(BrowserScript::read(*browser), [&read](const ScriptOutcome &o) { read = o; });
            return QTest::qWaitFor([&] { return read.has_value(); }) ? read->text : u"(no answer)"_s;
        };
        QCOMPARE(read(), u"about:blank"_s);
        rig.host.write(pageOf(u"https://example.org/"_s));
        QTRY_COMPARE(rig.pages.size(), 2);
        QCOMPARE(read(), u"https://example.org/"_s);
        rig.host.closeWriteChannel();
        QTRY_COMPARE(rig.host.state(), QProcess::NotRunning);
    }

    // The extension's measure of a redirect reaches the app checked; one of another shape does not.
    void timingReachesTheApp()
    {
        BrowserHostRig rig;
        QVERIFY(rig.bridge.listen());
        QSignalSpy timed(&rig.bridge, &ExtensionBridge::redirectTimed);
        rig.host.setArguments({ourOrigin});
        rig.host.start();
        QTRY_VERIFY(!rig.bridge.connectedBrowsers().isEmpty());
        rig.host.write(framed("{\"type\":\"timing\",\"ms\":\"fast\"}") +
                       NativeMessaging::frame(NativeMessaging::timingMessage(87.5)) + pageOf(u"about:blank"_s));
        QTRY_COMPARE(rig.pages.size(), 1);
        QCOMPARE(timed.size(), 1);
        QCOMPARE(timed.first().at(1).toDouble(), 87.5);
        rig.host.closeWriteChannel();
        QTRY_COMPARE(rig.host.state(), QProcess::NotRunning);
    }

    // The app's rule lists reach the browser checked; when the app goes, the rules it gave are withdrawn.
    void rulesReachTheBrowserChecked_data()
    {
        QTest::addColumn<QByteArray>("fromApp");
        QTest::addColumn<bool>("appGoes");
        QTest::addColumn<bool>("reconnects"); // the host comes back after losing the app
        QTest::addColumn<QByteArray>("toBrowser");

        const SiteRules good{u"about:blank"_s, {u"example.com"_s, u"xn--bcher-kva.de"_s}, {u"casino"_s}};
        const QByteArray goodRules = NativeMessaging::frame(NativeMessaging::rulesMessage(good));
        const QByteArray withdrawn = NativeMessaging::frame(NativeMessaging::rulesMessage({u"about:blank"_s, {}, {}}));
        QTest::newRow("good") << goodRules << false << false << goodRules;
        QTest::newRow("ill-shaped lists are dropped")
            << framed(R"({"type":"rules","target":"about:blank","domains":["Example.com"],"keywords":[]})") +
                   framed(R"({"type":"rules","target":"about:blank","domains":"example.com","keywords":[]})") +
                   framed(R"({"type":"rules","target":"about:blank","domains":[],"keywords":[7]})") + goodRules
            << false << false << goodRules;
        QTest::newRow("withdrawn when the app goes") << goodRules << true << true << goodRules + withdrawn;
        QTest::newRow("nothing to withdraw without rules") << QByteArray() << true << true << QByteArray();
        QTest::newRow("oversized drops the app, and its rules")
            << goodRules + framed("{}", std::uint32_t(NativeMessaging::maxMessage + 1)) + goodRules << false << true
            << goodRules + withdrawn;
    }

    void rulesReachTheBrowserChecked()
    {
        QFETCH(QByteArray, fromApp);
        QFETCH(bool, appGoes);
        QFETCH(bool, reconnects);
        QFETCH(QByteArray, toBrowser);

        // The app's end, raw, to send what the bridge never would.
        QTemporaryDir runtime;
        QLocalServer app;
        QVERIFY(app.listen(ExtensionBridge::socketPath(runtime.path())));
        QProcess host;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
        host.setProcessEnvironment(environment);
        ChildProcess::endsWithTest(host);
        host.start(TestSession::program("vellmora-quibra-browser-host"), {ourOrigin});
        QVERIFY(app.waitForNewConnection(10000));
        QLocalSocket *socket = app.nextPendingConnection();
        socket->write(fromApp);
        socket->flush(); // before the wait below, which runs no event loop
        if (appGoes)
            socket->disconnectFromServer();
        if (reconnects) {
            QVERIFY(app.waitForNewConnection(10000));
            socket = app.nextPendingConnection();
        }
        // A request after the lists: once it reaches the browser, everything before it has.
        const QByteArray sentinel = NativeMessaging::frame(NativeMessaging::redirectMessage(u"about:blank"_s));
        socket->write(sentinel);
        QTRY_COMPARE(host.bytesAvailable(), qint64(toBrowser.size() + sentinel.size()));
        QCOMPARE(host.readAll(), toBrowser + sentinel);
        host.closeWriteChannel();
        QTRY_COMPARE(host.state(), QProcess::NotRunning);
    }

    // The app gives its rules to each extension as it connects, and again to all when they change.
    void rulesAreGivenOnConnectAndChange()
    {
        BrowserHostRig rig;
        QVERIFY(rig.bridge.listen());
        const SiteRules first{u"about:blank"_s, {u"example.com"_s}, {}};
        rig.bridge.setSiteRules(first);
        rig.host.setArguments({ourOrigin});
        rig.host.start();
        const QByteArray firstFrame = NativeMessaging::frame(NativeMessaging::rulesMessage(first));
        QTRY_COMPARE(rig.host.bytesAvailable(), qint64(firstFrame.size()));
        QCOMPARE(rig.host.readAll(), firstFrame);

        rig.bridge.setSiteRules(first); // unchanged: not sent again
        const SiteRules second{u"about:blank"_s, {u"example.com"_s, u"other.example"_s}, {}};
        rig.bridge.setSiteRules(second);
        const QByteArray secondFrame = NativeMessaging::frame(NativeMessaging::rulesMessage(second));
        QTRY_COMPARE(rig.host.bytesAvailable(), qint64(secondFrame.size()));
        QCOMPARE(rig.host.readAll(), secondFrame);

        // The browser says it has them.
        QSignalSpy installed(&rig.bridge, &ExtensionBridge::rulesInstalled);
        rig.host.write(NativeMessaging::frame(NativeMessaging::rulesInstalledMessage(1)));
        QVERIFY(installed.wait());
        QCOMPARE(installed.first().at(1).toInt(), 1);
        rig.host.closeWriteChannel();
        QTRY_COMPARE(rig.host.state(), QProcess::NotRunning);
    }

    // A page the browser sent away by the rules is what the next read finds, even when the page it went to was
    // reported with it; the read after that finds the page it went to.
    void pageSentAwayIsReadOnce()
    {
        BrowserHostRig rig;
        QVERIFY(rig.bridge.listen());
        rig.host.setArguments({ourOrigin});
        rig.host.start();
        QTRY_VERIFY(!rig.bridge.connectedBrowsers().isEmpty());
        rig.host.write(
            NativeMessaging::frame(NativeMessaging::pageMessage({u"https://blocked.example/"_s, true, true})) +
            pageOf(u"about:blank"_s));
        QTRY_COMPARE(rig.pages.size(), 2);
        const std::optional<QString> browser = rig.bridge.frontBrowser();
        QVERIFY(browser);
        QCOMPARE(rig.bridge.readNow(*browser).text, u"https://blocked.example/"_s);
        QCOMPARE(rig.bridge.readNow(*browser).text, u"about:blank"_s);
        rig.host.closeWriteChannel();
        QTRY_COMPARE(rig.host.state(), QProcess::NotRunning);
    }

    // A browser without a connected extension cannot be driven; the app in front stands in for it.
    void browserWithoutExtensionIsNotAllowed()
    {
        BrowserHostRig rig;
        QVERIFY(rig.bridge.listen());
        QCOMPARE(rig.bridge.frontBrowser(), std::nullopt);
        rig.windows.available = true;
        rig.windows.front = RunningApp{};
        rig.windows.front->appID = u"firefox-esr.desktop"_s;
        QCOMPARE(rig.bridge.frontBrowser(), u"firefox-esr.desktop"_s);

        std::optional<ScriptOutcome> outcome;
        rig.bridge.execute(BrowserScript::read(u"firefox-esr.desktop"_s),
                           [&outcome](const ScriptOutcome &o) { outcome = o; });
        QVERIFY(!outcome); // answered later, never inside the call
        QTRY_VERIFY(outcome);
        QCOMPARE(outcome->error, BrowserScripting::notAllowed);

        rig.windows.front->appID = u"org.gnome.TextEditor.desktop"_s;
        QCOMPARE(rig.bridge.frontBrowser(), std::nullopt);
    }
};

VQ_TEST_GUILESS_MAIN(TestBrowserHost)
#include "tst_browserhost.moc"

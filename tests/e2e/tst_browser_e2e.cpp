#include "Blocker.h"
#include "ChildProcess.h"
#include "ExtensionBridge.h"
#include "FakeClock.h"
#include "FakeHttpServer.h"
#include "FakeWindowSystem.h"
#include "HostManifests.h"
#include "MemoryDefaults.h"
#include "PageEnforcer.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TestSession.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWebSocket>

#include <cstdio>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Debian's browser program itself, without its launcher script (which appends flags of its own).
QString findChromium()
{
    const QFileInfo program(u"/usr/lib/chromium/chromium"_s);
    if (program.isExecutable())
        return program.filePath();
    for (const QString &name : {u"chromium"_s, u"chromium-browser"_s}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// Chromium leaves read-only files in its profile: they are made writable on the way out, so that the temporary
// home can be removed.
struct WritableOnExit
{
    QString root;
    ~WritableOnExit()
    {
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile::setPermissions(path,
                                  QFile::permissions(path) | QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
};

// Moves the tab as a user typing an address would, through Chromium's own remote control (its DevTools protocol on
// loopback): the app only ever sends a tab to the blank page.
class TabDriver
{
public:
    // Finds the tab showing the page, through the port Chromium wrote into the profile; false when it is not there.
    bool attach(const QString &profile, const QString &page)
    {
        QFile portFile(profile + u"/DevToolsActivePort"_s);
        if (!portFile.open(QIODevice::ReadOnly))
            return false;
        const QByteArray port = portFile.readLine().trimmed();
        QNetworkAccessManager network;
        QNetworkReply *reply =
            network.get(QNetworkRequest(QUrl(u"http://127.0.0.1:"_s + QString::fromLatin1(port) + u"/json/list"_s)));
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
            return false;
        for (const QJsonValue &target : QJsonDocument::fromJson(reply->readAll()).array()) {
            const QJsonObject tab = target.toObject();
            if (tab.value(u"type"_s) == u"page"_s && tab.value(u"url"_s).toString().startsWith(page)) {
                m_socket.open(QUrl(tab.value(u"webSocketDebuggerUrl"_s).toString()));
                return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, 10000);
            }
        }
        return false;
    }
    void navigate(const QString &url)
    {
        const QJsonObject command{
            {u"id"_s, ++m_commands}, {u"method"_s, u"Page.navigate"_s}, {u"params"_s, QJsonObject{{u"url"_s, url}}}};
        m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact)));
    }

private:
    QWebSocket m_socket;
    int m_commands = 0;
};

} // namespace

class TestBrowserE2E : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Chromium, headless, with our extension from the build folder and our host found through the manifest the
    // app writes: a page on a blocked host is sent to the blank page by the browser itself, before it loads, and
    // the app still hears of the visit; pages elsewhere are left alone; a tab already open on a host blocked
    // later is sent away by the app's own check.
    void blockedPageIsSentAway()
    {
        const QString chromium = findChromium();
        if (chromium.isEmpty())
            QSKIP("chromium is not installed");

        TempHome home;
        const WritableOnExit writable{home.root()};
        const QString profile = home.paths().configHome() + u"/chromium"_s;
        QVERIFY(QDir().mkpath(profile));
        QVERIFY(QDir().mkpath(home.paths().runtimeDir()));
        QVERIFY(
            QFile::setPermissions(home.paths().runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(HostManifests::install(home.paths(), TestSession::program("vellmora-quibra-browser-host")).size(), 1);

        FakeHttpServer server;
        QVERIFY(server.start());
        const QByteArray html = "<!doctype html><title>page</title><p>page</p>";
        for (const QString &path : {u"/allowed"_s, u"/blocked"_s, u"/fallback"_s, u"/again"_s, u"/later"_s})
            server.on("GET", path, FakeHttpServer::Reply::text(200, html, "text/html"));
        const int port = server.url().port();
        const auto at = [port](const QString &host, const QString &path) {
            return u"http://%1:%2%3"_s.arg(host).arg(port).arg(path);
        };

        MemoryDefaults defaults;
        FakeClock clock;
        FakeWindowSystem windows;
        windows.available = false; // the extension alone says which browser is in front
        Blocker blocker(defaults, clock, windows, u"app.torvanel.VellmoraQuibra.desktop"_s);
        // A listed "www." entry covers only the hosts below it, which the browser's rules cannot say: those pages
        // are left to the app's own check.
        blocker.sites = {u"blocked.example"_s, u"www.fallback.example"_s};
        QStringList blocked;
        QObject::connect(&blocker, &Blocker::blocked, &blocker,
                         [&blocked](const QString &name) { blocked.append(name); });
        ExtensionBridge bridge(home.paths().runtimeDir(), windows);
        QVERIFY(bridge.listen());
        PageEnforcer pages(blocker, bridge);
        blocker.setSitePages(pages);

        const QString blank = QString::fromLatin1(PageEnforcer::blankPage);
        QStringList reports;
        int step = 0;      // the redirect the test is at: 1 by the rules, 2 by the app's check, 3 of an open tab
        int blankStep = 0; // the last of them whose blank page was reported
        QElapsedTimer sinceNavigation;
        qint64 redirectedAfter = -1;
        qint64 navigationSeenAfter = -1; // the browser's report of the blocked address
        connect(&bridge, &ExtensionBridge::pageReported, this, [&](const QString &, const QString &url) {
            reports.append(url);
            if (url == blank)
                blankStep = step;
            if (url.contains(u"blocked.example"_s) && sinceNavigation.isValid() && navigationSeenAfter < 0)
                navigationSeenAfter = sinceNavigation.elapsed();
            if (url == blank && sinceNavigation.isValid() && redirectedAfter < 0)
                redirectedAfter = sinceNavigation.elapsed();
        });

        // The browser's own measure: from the start of the navigation to the blocked page to the commit of the
        // page it was sent to, without the trips between the test, the app and the browser around it. A redirect's
        // measure is the first after its blank page was reported (the tab may report the page it leaves, and the
        // blank page twice, on the way); the test's own request to go to the blocked page may be measured before.
        QList<std::pair<int, double>> timings; // with the last step whose blank page was reported before each
        connect(&bridge, &ExtensionBridge::redirectTimed, this, [&](const QString &, double ms) {
            timings.append({blankStep, ms});
        });
        const auto timedAfter = [&timings](int redirect) {
            for (const auto &[before, ms] : timings) {
                if (before == redirect)
                    return ms;
            }
            return -1.0;
        };

        // What the app heard and did, for a failure's message.
        const auto trail = [&] {
            QStringList timed;
            for (const auto &[before, ms] : timings)
                timed.append(u"%1:%2"_s.arg(before).arg(ms));
            return (u"\nreports: "_s + reports.join(u" | "_s) + u"\nblocked: "_s + blocked.join(u", "_s) +
                    u"\ntimings: "_s + timed.join(u", "_s))
                .toLocal8Bit();
        };

        int rulesInstalled = -1;
        connect(&bridge, &ExtensionBridge::rulesInstalled, this,
                [&rulesInstalled](const QString &, int count) { rulesInstalled = count; });

        QProcess browser;
        ChildProcess::endsWithTest(browser);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, home.root());
        environment.insert(u"XDG_CONFIG_HOME"_s, home.paths().configHome());
        environment.insert(u"XDG_CACHE_HOME"_s, home.paths().cacheHome());
        environment.insert(u"XDG_RUNTIME_DIR"_s, home.paths().runtimeDir());
        browser.setProcessEnvironment(environment);
        browser.setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments{u"--headless=new"_s,
                              u"--disable-gpu"_s,
                              u"--no-first-run"_s,
                              u"--no-default-browser-check"_s,
                              u"--disable-background-networking"_s,
                              u"--user-data-dir="_s + profile,
                              u"--load-extension="_s + qEnvironmentVariable("VQ_EXTENSION_DIR"),
                              u"--host-resolver-rules=MAP * 127.0.0.1"_s,
                              u"--remote-debugging-port=0"_s,
                              at(u"allowed.example"_s, u"/allowed"_s)};
        if (::geteuid() == 0)
            arguments.prepend(u"--no-sandbox"_s); // chromium's sandbox refuses to run as root
        browser.start(chromium, arguments);
        QVERIFY2(browser.waitForStarted(), qPrintable(browser.errorString()));

        // The allowed page is reported and looked at, and stays.
        QTRY_VERIFY_WITH_TIMEOUT(reports.contains(at(u"allowed.example"_s, u"/allowed"_s)) ||
                                     browser.state() == QProcess::NotRunning,
                                 40000);
        const QString output = QString::fromLocal8Bit(browser.readAll());
        if (!reports.contains(at(u"allowed.example"_s, u"/allowed"_s)) && output.contains(u"--load-extension"_s))
            QSKIP(qPrintable(u"chromium refuses to load the extension: "_s + output.left(300)));
        QVERIFY2(reports.contains(at(u"allowed.example"_s, u"/allowed"_s)), qPrintable(output.right(2000)));
        QTRY_VERIFY(!pages.checking());
        QVERIFY(blocked.isEmpty());
        const std::optional<QString> front = bridge.frontBrowser();
        QVERIFY2(front, "the extension reported no focused window");
        // The browser has the rules for the blocked site.
        QTRY_VERIFY_WITH_TIMEOUT(rulesInstalled > 0, 15000);
        TabDriver tab;
        QVERIFY2(tab.attach(profile, at(u"allowed.example"_s, u"/allowed"_s)), "no remote control of the tab");

        // An allowed host is left alone, and its page loads.
        const auto visitAllowed = [&](const QString &path) {
            const qsizetype blockedBefore = blocked.size();
            tab.navigate(at(u"allowed.example"_s, path));
            QTRY_VERIFY_WITH_TIMEOUT(reports.contains(at(u"allowed.example"_s, path)), 15000);
            QTRY_VERIFY(!pages.checking());
            QTRY_COMPARE(server.count(path), 1);
            QCOMPARE(blocked.size(), blockedBefore);
            QCOMPARE(reports.last(), at(u"allowed.example"_s, path));
        };
        visitAllowed(u"/again"_s);
        if (QTest::currentTestFailed())
            return;

        // A page the rules leave to the app: its own check sends it away, a trip to the app and back later.
        step = 2;
        tab.navigate(at(u"a.www.fallback.example"_s, u"/fallback"_s));
        QTRY_VERIFY2_WITH_TIMEOUT(blankStep == 2, trail().constData(), 15000);
        QTRY_VERIFY2(blocked == QStringList{u"www.fallback.example"_s}, trail().constData());
        QTRY_VERIFY2_WITH_TIMEOUT(timedAfter(2) >= 0, trail().constData(), 15000);
        std::printf("navigate_to_redirect_by_app_ms=%.0f (the measure below, by the app's check; the blocked page was "
                    "requested %d times)\n",
                    timedAfter(2), server.count(u"/fallback"_s));
        std::fflush(stdout);

        visitAllowed(u"/later"_s);
        if (QTest::currentTestFailed())
            return;

        // The open tab's host is blocked now: the next look at the page in front sends it away.
        step = 3;
        QVERIFY(blocker.blockSite(u"allowed.example"_s));
        pages.enforceSite();
        QTRY_COMPARE_WITH_TIMEOUT(reports.last(), blank, 15000);
        QCOMPARE(blocked, (QStringList{u"www.fallback.example"_s, u"allowed.example"_s}));

        // The tab goes to a host the rules name: the browser itself sends it to the blank page. Last, because the
        // app's own check of the visit still sends the tab there too, whenever its request arrives; a page the test
        // opened after it could be sent away by that late request.
        step = 1;
        sinceNavigation.start();
        tab.navigate(at(u"blocked.example"_s, u"/blocked"_s));
        QTRY_VERIFY2_WITH_TIMEOUT(redirectedAfter >= 0, trail().constData(), 15000);
        QTRY_VERIFY2(blocked == (QStringList{u"www.fallback.example"_s, u"allowed.example"_s, u"blocked.example"_s}),
                     trail().constData());
        QVERIFY(reports.contains(at(u"blocked.example"_s, u"/blocked"_s)));
        QCOMPARE(server.count(u"/blocked"_s), 0); // the browser never asked for the blocked page
        QTRY_VERIFY2_WITH_TIMEOUT(timedAfter(1) >= 0, trail().constData(), 15000);
        std::printf("navigate_to_redirect_ms=%.0f\n", timedAfter(1));
        std::printf("test_span_ms=%lld (the test's navigation request and the final report included; %lld ms after "
                    "the browser reported the blocked page)\n",
                    static_cast<long long>(redirectedAfter),
                    static_cast<long long>(redirectedAfter - navigationSeenAfter));
        std::fflush(stdout);

        ChildProcess::stop(browser);
    }
};

VQ_TEST_GUILESS_MAIN(TestBrowserE2E)
#include "tst_browser_e2e.moc"

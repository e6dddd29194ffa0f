/*
 * Starts the application as a child process, sends it key presses through xdotool, and judges the
 * outcome by two things it leaves in the temporary home: its log and its settings database.
 * initTestCase sets up a private bus, an X server, the home and a loopback HTTP server, and
 * gathers their addresses in one session environment that the app and the tools share. The two
 * tests depend on their order, because the second restarts the app on the home that the first one
 * left behind.
 */
#include "ChildProcess.h"
#include "FakeHttpServer.h"
#include "PrivateBus.h"
#include "SqliteDefaults.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TestSession.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The real application in a fresh home on an X display of the test's own: the first run shows its first step, Return
// walks the four steps to the end and the home follows; started again, the app goes straight to the home.
namespace {

// Limits each polled wait and each xdotool run, in milliseconds.
constexpr int onboardingWaitMs = 20000;
constexpr QSize onboardingScreen(1280, 900);

} // namespace

// The app process and the home outlive a single test: the first test leaves the app running and
// the second one stops and restarts it.
class OnboardingEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> m_home;
    PrivateBus m_bus;
    QProcess m_xvfb;
    QProcess m_app;
    FakeHttpServer m_server;
    QProcessEnvironment m_session;

    // Reads the log through m_home, so it can be called only after initTestCase has created the
    // home.
    QString diagnosis() const { return ChildProcess::appState(m_app, m_home->logText()); }

    bool xdotool(const QStringList &arguments)
    {
        return ChildProcess::runToEnd(m_session, u"xdotool"_s, arguments, onboardingWaitMs).has_value();
    }

    // The stored setting as the app last wrote it.
    std::optional<qint64> storedStep() const
    {
        // The database is opened anew on every call, so a polling caller sees what the app has
        // written since the last look. An empty result means no value was read, which never equals
        // a step number.
        return SqliteDefaults(m_home->paths().settingsDatabase()).integer(u"onboardingStepV2"_s);
    }
    std::optional<bool> storedOnboarded() const
    {
        return SqliteDefaults(m_home->paths().settingsDatabase()).boolean(u"onboardedV1"_s);
    }

    // Used for both runs. The wait also ends when the process is no longer running, so a crash at
    // launch is reported at once and not after the full timeout; the check after it tells the two
    // cases apart.
    void startApp()
    {
        ChildProcess::endsWithTest(m_app);
        m_app.setProcessEnvironment(m_session);
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_app.start(TestSession::program("vellmora-quibra"), {});
        QVERIFY2(m_app.waitForStarted(10000), qPrintable(m_app.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(m_home->logText().contains(u"home window shown"_s) ||
                                      m_app.state() != QProcess::Running,
                                  qPrintable(diagnosis()), onboardingWaitMs);
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
    }

    // Gives the home window the keyboard.
    void focusHome()
    {
        // A failed search gives an empty string, which keeps the wait below polling. With several
        // matches, one id per line, the first is taken.
        const auto homeWindow = [this] {
            return ChildProcess::runToEnd(m_session, u"xdotool"_s,
                                          {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Ostrelle OS$"_s},
                                          onboardingWaitMs)
                .value_or(QString())
                .section(u'\n', 0, 0);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(!homeWindow().isEmpty(), qPrintable(diagnosis()), onboardingWaitMs);
        const QString window = homeWindow();
        // windowactivate needs a window manager that supports it; windowfocus sets the input focus
        // directly and so also works on a bare X server.
        QVERIFY(xdotool({u"windowactivate"_s, u"--sync"_s, window}) ||
                xdotool({u"windowfocus"_s, u"--sync"_s, window}));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase skips all the tests, so a machine without these programs reports
        // a skip and not a failure.
        if (!QFileInfo::exists(TestSession::program("vellmora-quibra")))
            QSKIP("the application is not built");
        if (const std::optional<QString> missing = ChildProcess::missingProgram({"Xvfb", "xdotool"}))
            QSKIP(qPrintable(*missing));
        if (!m_bus.start())
            QSKIP("dbus-daemon is not available");
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address.toUtf8());

        ChildProcess::endsWithTest(m_xvfb);
        QString problem;
        const std::optional<QString> display = ChildProcess::startXServer(m_xvfb, onboardingScreen, problem);
        if (!display)
            QSKIP(qPrintable(u"no X server: "_s + problem));

        m_home = std::make_unique<TempHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(m_home->makeRuntimeDir());
        m_session = ChildProcess::appSession(*display, m_bus.address);

        QVERIFY(m_server.start());
        m_server.on("GET", u"/api/health"_s, FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}}));
        // Added once the server is listening, and before startApp hands the session to the app.
        m_session.insert(u"VELLMORA_SERVER_URL"_s, m_server.url().toString());
    }

    void cleanupTestCase()
    {
        // The app is stopped before the X server it draws on. After an early skip neither may have
        // been started, hence the state check.
        for (QProcess *process : {&m_app, &m_xvfb}) {
            if (process->state() == QProcess::Running)
                ChildProcess::stop(*process);
        }
    }

    // A fresh home starts at the welcome; Return moves through the account and permission steps (skipping both) to
    // the ready step and finishes there, which stores the flow as done and gives the window to the home.
    void freshHomeWalksTheFlow()
    {
        startApp();
        QTRY_VERIFY2_WITH_TIMEOUT(m_home->logText().contains(u"onboarding shown step=0"_s), qPrintable(diagnosis()),
                                  onboardingWaitMs);
        // An empty optional means nothing is stored yet, which differs from a stored false.
        QCOMPARE(storedOnboarded(), std::optional<bool>());
        focusHome();
        // Each press waits until its step is stored, so the next Return meets the next step. Three
        // presses store 1, 2 and 3; the fourth finishes the flow and leaves the step at 3.
        for (qint64 step = 1; step <= 3; ++step) {
            QVERIFY(xdotool({u"key"_s, u"Return"_s}));
            QTRY_VERIFY2_WITH_TIMEOUT(storedStep() == step, qPrintable(diagnosis()), onboardingWaitMs);
        }
        QVERIFY(xdotool({u"key"_s, u"Return"_s}));
        QTRY_VERIFY2_WITH_TIMEOUT(storedOnboarded() == std::optional<bool>(true), qPrintable(diagnosis()),
                                  onboardingWaitMs);
        QVERIFY2(m_home->logText().contains(u"onboarding finished"_s), qPrintable(diagnosis()));
        QCOMPARE(storedStep(), std::optional<qint64>(3));
        QVERIFY2(m_app.state() == QProcess::Running, qPrintable(diagnosis()));
    }

    // Started again, the app shows the home at once: the flow is not shown again.
    void restartGoesStraightHome()
    {
        if (m_app.state() != QProcess::Running)
            QSKIP("the first run before did not finish");
        ChildProcess::stop(m_app);
        // Counted after the stop, so the first run can add no more lines. The log still holds that
        // run's lines, so only a higher count proves that the second run showed the home.
        const qsizetype shownBefore = m_home->logText().count(u"onboarding shown"_s);
        const qsizetype homeBefore = m_home->logText().count(u"home window shown"_s);
        startApp();
        QTRY_VERIFY2_WITH_TIMEOUT(m_home->logText().count(u"home window shown"_s) > homeBefore, qPrintable(diagnosis()),
                                  onboardingWaitMs);
        QCOMPARE(m_home->logText().count(u"onboarding shown"_s), shownBefore);
        QCOMPARE(storedOnboarded(), std::optional<bool>(true));
    }
};

VQ_TEST_GUILESS_MAIN(OnboardingEndToEnd)
#include "tst_onboarding_e2e.moc"

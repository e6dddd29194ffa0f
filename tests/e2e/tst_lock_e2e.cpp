#include "ChildProcess.h"
#include "EndToEnd.h"
#include "LockAgent.h"
#include "RecordingProcessRunner.h"
#include "SqliteDefaults.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TestSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>

// The self-lock in the real application on an X display of the test's own: a lock that holds when the app starts
// is resumed, quitting is refused while it holds, its systemd user units stay in place through the session's end,
// and when it ends while the app runs the app takes them away and quits again when asked.
namespace {

// The first start's lock holds well past the test; the second start's ends soon after the app is up, at least this
// long and three times as long as the first start took, so that the end comes while the app runs.
constexpr int shortestLockSeconds = 10;
constexpr int lockStarts = 3;

} // namespace

class LockEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> m_home;
    QProcess m_xvfb;
    QProcess m_windowManager;
    QProcess m_app;
    QProcessEnvironment m_session;
    QDateTime m_end;
    qsizetype m_logStart = 0; // where the current start's lines begin in the log
    qint64 m_firstStartMs = 0;
    std::unique_ptr<RecordingProcessRunner> m_runner;
    std::unique_ptr<LockAgent> m_agent;

    QString diagnosis()
    {
        QString text = QStringLiteral("\n--- app ");
        text += m_app.state() == QProcess::NotRunning ? QStringLiteral("ended, exit code %1").arg(m_app.exitCode())
                                                      : QStringLiteral("running");
        const QStringList log = m_home->logText().split(QLatin1Char('\n'));
        text += QStringLiteral("\n--- log tail:\n") + log.mid(qMax(0, log.size() - 30)).join(QLatin1Char('\n'));
        text += QStringLiteral("\n--- output tail:\n") + QString::fromLocal8Bit(m_app.readAll().right(3000));
        return text;
    }

    // A tool on the test's display: its output, or nothing when it failed.
    std::optional<QString> tool(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessEnvironment(m_session);
        process.start(program, arguments);
        if (!process.waitForFinished(waitMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return std::nullopt;
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }
    // The app's visible windows.
    QStringList appWindows()
    {
        return tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                QStringLiteral("--pid"), QString::number(m_app.processId())})
            .value_or(QString())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool appRunning() const { return m_app.state() == QProcess::Running; }
    // Whether the log has a line of exactly that text after its time stamp, since the current start.
    bool logged(const QString &text) const
    {
        for (const QString &line : m_home->logText().mid(m_logStart).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.section(QLatin1Char(' '), 1) == text)
                return true;
        }
        return false;
    }
    bool unitsExist() const { return QFile::exists(m_agent->servicePath()) && QFile::exists(m_agent->timerPath()); }
    // The lock's end as the app finds it stored when it starts.
    bool storeEnd(const QDateTime &end)
    {
        m_end = end;
        SqliteDefaults defaults(m_home->paths().settingsDatabase());
        if (!defaults.errorText().isEmpty())
            return false;
        defaults.setDate(QStringLiteral("lockUntil"), m_end);
        return true;
    }
    // An ordinary start of the app: the home window opens, with its menu's quit, and the look's panels have shown
    // for their one frame, so that the app's windows can be counted.
    void startApp()
    {
        m_logStart = m_home->logText().size();
        m_app.start(TestSession::program("vellmora-quibra"), {});
        QVERIFY2(m_app.waitForStarted(10000), qPrintable(m_app.errorString()));
        QVERIFY2(waitUntil([&] {
                     return m_home->logText().mid(m_logStart).contains(QStringLiteral("launch finished")) ||
                            !appRunning();
                 }) &&
                     appRunning(),
                 qPrintable(QStringLiteral("no \"launch finished\"") + diagnosis()));
        QVERIFY2(waitUntil([&] { return !appWindows().isEmpty(); }),
                 qPrintable(QStringLiteral("no window") + diagnosis()));
        QVERIFY2(waitUntil([&] { return logged(QStringLiteral("look panels ready")) || !appRunning(); }) &&
                     appRunning(),
                 qPrintable(QStringLiteral("no \"look panels ready\"") + diagnosis()));
    }
    // Ctrl+Q in the app's home window, as a user quits from its menu. The home window by its title: the lock's pill
    // is one of the app's windows too, and goes away at the lock's end.
    bool pressQuit()
    {
        const QStringList windows =
            tool(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--pid"), QString::number(m_app.processId()), QStringLiteral("--name"),
                  QStringLiteral("^Ostrelle OS$")})
                .value_or(QString())
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return !windows.isEmpty() &&
               tool(QStringLiteral("xdotool"),
                    {QStringLiteral("windowactivate"), QStringLiteral("--sync"), windows.first()})
                   .has_value() &&
               tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+q")}).has_value();
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (const std::optional<QString> missing = ChildProcess::missingProgram({"Xvfb", "openbox", "xdotool"}))
            QSKIP(qPrintable(*missing));
        QVERIFY2(QFileInfo::exists(TestSession::program("vellmora-quibra")), "the application is not built");

        ChildProcess::endsWithTest(m_xvfb);
        ChildProcess::endsWithTest(m_windowManager);
        ChildProcess::endsWithTest(m_app);
        QString problem;
        const std::optional<QString> started = ChildProcess::startXServer(m_xvfb, QSize(1440, 900), problem);
        QVERIFY2(started, qPrintable(problem));
        const QString display = *started;

        m_home = std::make_unique<TempHome>();
        QVERIFY(m_home->isValid());
        m_session = ChildProcess::x11Session(display); // with the temporary home's XDG folders
        m_session.insert(QStringLiteral("VELLMORA_SERVER_URL"), QStringLiteral("http://127.0.0.1:9"));

        // A lock set before this start, as the app leaves it when it is started again while the lock holds: the end
        // stored, and the units the lock wrote when it began (written here by the same agent, with nothing run).
        QVERIFY(storeEnd(QDateTime::currentDateTimeUtc().addSecs(3600)));
        {
            SqliteDefaults defaults(m_home->paths().settingsDatabase());
            QVERIFY2(defaults.errorText().isEmpty(), qPrintable(defaults.errorText()));
            defaults.setArray(
                QStringLiteral("blockedApps"),
                QJsonArray{QJsonObject{{QStringLiteral("bundleID"), QStringLiteral("org.example.Game.desktop")},
                                       {QStringLiteral("name"), QStringLiteral("Game")}}});
        }
        m_runner = std::make_unique<RecordingProcessRunner>();
        m_agent = std::make_unique<LockAgent>(*m_runner, m_home->paths().systemdUserDir(),
                                              TestSession::program("vellmora-quibra"));
        QVERIFY(m_agent->install(m_end));
        QVERIFY(unitsExist());

        m_windowManager.setProcessEnvironment(m_session);
        m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QVERIFY(m_windowManager.waitForStarted(10000));

        m_app.setProcessEnvironment(m_session);
        m_app.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer start;
        start.start();
        startApp();
        if (QTest::currentTestFailed())
            return;
        m_firstStartMs = start.elapsed();
    }

    void cleanupTestCase()
    {
        ChildProcess::stop(m_app);
        ChildProcess::stop(m_windowManager);
        ChildProcess::stop(m_xvfb);
    }

    void quitIsRefusedWhileTheLockHolds()
    {
        const int before = int(appWindows().size());
        QVERIFY(pressQuit());
        // The refusal's alert comes up instead of an end.
        QVERIFY2(waitUntil([&] { return appWindows().size() > before || !appRunning(); }, 10000) && appRunning(),
                 qPrintable(QStringLiteral("quit was not refused") + diagnosis()));
        QVERIFY(!logged(QStringLiteral("quit")));
        QVERIFY(unitsExist());
        // The alert goes with Return; the app stays.
        QVERIFY(tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}).has_value());
        QVERIFY2(waitUntil([&] { return int(appWindows().size()) == before; }, 10000), qPrintable(diagnosis()));
        QVERIFY(appRunning());
    }

    void theSessionsEndKeepsTheLock()
    {
        // The session ends (SIGTERM) while the lock holds: the app goes, the lock and its units stay.
        ChildProcess::stop(m_app);
        QCOMPARE(m_app.exitStatus(), QProcess::NormalExit);
        QVERIFY(unitsExist());
        SqliteDefaults stored(m_home->paths().settingsDatabase());
        QVERIFY(stored.date(QStringLiteral("lockUntil")).value_or(QDateTime()) > QDateTime::currentDateTimeUtc());
    }

    void theEndTakesTheUnitsAwayAndQuitPassesAgain()
    {
        // The next start resumes a lock that ends soon after it, and sees it end while it runs.
        const qint64 lockMs = qMax<qint64>(shortestLockSeconds * 1000, lockStarts * m_firstStartMs);
        QVERIFY(storeEnd(QDateTime::currentDateTimeUtc().addMSecs(lockMs)));
        startApp();

        const int left = int(qMax<qint64>(0, QDateTime::currentDateTimeUtc().msecsTo(m_end)));
        QVERIFY2(waitUntil([&] { return logged(QStringLiteral("lock ended")) || !appRunning(); }, left + waitMs) &&
                     appRunning(),
                 qPrintable(QStringLiteral("the lock did not end while the app ran") + diagnosis()));
        // systemctl has no user manager to talk to here, or one that does not know these units: the files go all
        // the same, and the app goes on.
        QVERIFY(!QFile::exists(m_agent->servicePath()));
        QVERIFY(!QFile::exists(m_agent->timerPath()));
        {
            SqliteDefaults stored(m_home->paths().settingsDatabase());
            QVERIFY(!stored.contains(QStringLiteral("lockUntil")));
        }

        QVERIFY(pressQuit());
        QVERIFY2(m_app.waitForFinished(waitMs), qPrintable(QStringLiteral("quit did not pass") + diagnosis()));
        QCOMPARE(m_app.exitStatus(), QProcess::NormalExit);
        QVERIFY(logged(QStringLiteral("quit")));
    }
};

VQ_TEST_GUILESS_MAIN(LockEndToEnd)
#include "tst_lock_e2e.moc"

#include "ChildProcess.h"
#include "EndToEnd.h"
#include "FakeHttpServer.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TestSession.h"

#include <QProcess>
#include <QTest>

#include <csignal>

#include <sqlite3.h>

// The real application ended by a signal, as a session ending or Ctrl+C in a terminal ends it: it quits the
// ordinary way, so the day store's last save reaches the disk and the log closes with "quit".
namespace {

// Whether the settings database holds the key, read without writing anything, also while the application runs.
bool stored(const TempHome &home, const QString &key)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(home.paths().settingsDatabase().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt *statement = nullptr;
    const QByteArray name = key.toUtf8();
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM defaults WHERE key = ?", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT) == SQLITE_OK)
        found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return found;
}

} // namespace

class TerminationEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSignalQuitsAndTheLastSavesRun_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void aSignalQuitsAndTheLastSavesRun()
    {
        QFETCH(int, number);
        QVERIFY2(QFileInfo::exists(TestSession::program("vellmora-quibra")), "the application is not built");
        TempHome home;
        QVERIFY(home.isValid());
        FakeHttpServer server;
        QVERIFY(server.start());
        server.on("GET", QStringLiteral("/api/health"), FakeHttpServer::Reply::json(200, QJsonObject()));

        QProcess app;
        ChildProcess::endsWithTest(app);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(); // the temporary home's folders
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("VELLMORA_SERVER_URL"), server.url().toString());
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::MergedChannels);
        // Started as at login: no home window, the tray only.
        app.start(TestSession::program("vellmora-quibra"), {QStringLiteral("--login-item")});
        QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(home.logLines().contains(QStringLiteral("launch finished loginItem=yes")) ||
                                      app.state() == QProcess::NotRunning,
                                  qPrintable(home.logText()), waitMs);
        QVERIFY2(app.state() == QProcess::Running, qPrintable(QString::fromLocal8Bit(app.readAll())));
        // Nothing has changed the day store, so nothing of it is on disk yet; only its last save writes it.
        QVERIFY(!stored(home, QStringLiteral("todayDays")));

        QCOMPARE(::kill(pid_t(app.processId()), number), 0);
        QVERIFY2(app.waitForFinished(waitMs), "the application did not end");
        const QString output = QString::fromLocal8Bit(app.readAll());
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QVERIFY2(app.exitCode() == 0, qPrintable(output));
        QCOMPARE(home.logLines().value(home.logLines().size() - 1), QStringLiteral("quit"));
        for (const QString &key : {QStringLiteral("todayDays"), QStringLiteral("todayGoals"),
                                   QStringLiteral("todaySpane"), QStringLiteral("todayReviews")})
            QVERIFY2(stored(home, key), qPrintable(key));
    }
};

VQ_TEST_GUILESS_MAIN(TerminationEndToEnd)
#include "tst_termination_e2e.moc"

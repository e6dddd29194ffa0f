/*
 * Tests the address check on two levels: by calling Servers in this process, and by starting the
 * real program with a bad address. The direct tests set the environment variable, make one call
 * and unset it before comparing, so a failed comparison cannot leave it set for later tests. The
 * start tests change only the child's environment, then look at how it ended, what it printed and
 * what it logged.
 */
#include "ChildProcess.h"
#include "Servers.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TestSession.h"

#include <QProcess>
#include <QTest>

// The server address comes from the build or the environment. One that is not an http(s) origin stops the
// application at start-up with a message and a plain exit status, never with an abort and a core dump.
class ServerAddressTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addressIsChecked_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("usable");
        QTest::newRow("https") << QStringLiteral("https://api.example.org") << true;
        // Plain http, a port and a path are accepted too, although the message speaks of an
        // origin.
        QTest::newRow("http with port and path") << QStringLiteral("http://127.0.0.1:8080/base/") << true;
        QTest::newRow("ftp") << QStringLiteral("ftp://x") << false;
        QTest::newRow("no scheme") << QStringLiteral("api.example.org") << false;
        QTest::newRow("no host") << QStringLiteral("https://") << false;
        QTest::newRow("local file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("space in the host") << QStringLiteral("https://api example.org") << false;
    }

    void addressIsChecked()
    {
        QFETCH(QString, address);
        QFETCH(bool, usable);
        qputenv("VELLMORA_SERVER_URL", address.toUtf8());
        const std::optional<QString> error = Servers::configurationError();
        qunsetenv("VELLMORA_SERVER_URL");
        QCOMPARE(!error.has_value(), usable);
        // The message must quote the address just as it was given, including a space in the host.
        if (error)
            QCOMPARE(
                *error,
                QStringLiteral("configuration error: the server address \"%1\" is not an http(s) origin").arg(address));
    }

    void unusableAddressNeverStopsTheProgramLater()
    {
        qputenv("VELLMORA_SERVER_URL", "ftp://x");
        // An unusable address gives an empty URL here instead of ending the process, so the caller
        // gets a value back in either case.
        const QUrl base = Servers::production();
        qunsetenv("VELLMORA_SERVER_URL");
        QVERIFY(base.isEmpty());
    }

    void applicationStopsWithAMessage_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("ftp") << QStringLiteral("ftp://x");
        QTest::newRow("no host") << QStringLiteral("https://");
        QTest::newRow("space in the host") << QStringLiteral("https://api example.org");
    }

    void applicationStopsWithAMessage()
    {
        QFETCH(QString, address);
        TempHome home;
        QProcess app;
        ChildProcess::endsWithTest(app);
        // Copied after TempHome is made, so variables it may set reach the child too, whose log is
        // read through home below.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELLMORA_SERVER_URL"), address);
        app.setProcessEnvironment(environment);
        app.start(TestSession::program("vellmora-quibra"), {});
        // A program that goes on running despite the bad address fails here after 60 seconds
        // instead of blocking the test.
        QVERIFY(app.waitForFinished(60000));
        // An abort (or any signal) would end it as a crash, with a core dump where those are kept.
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        // The exit code means something only after a normal exit, so the status is checked first.
        QCOMPARE(app.exitCode(), 2);
        const QString error = QString::fromUtf8(app.readAllStandardError());
        QVERIFY2(
            error.contains(
                QStringLiteral("configuration error: the server address \"%1\" is not an http(s) origin").arg(address)),
            qPrintable(error));
        // Unlike the text on standard error, the log line leaves the address out. The leading
        // space follows the time stamp.
        QVERIFY2(
            home.logText().contains(QStringLiteral(" configuration error: server address is not an http(s) origin\n")),
            qPrintable(home.logText()));
    }
};

VQ_TEST_GUILESS_MAIN(ServerAddressTest)
#include "tst_serveraddress.moc"

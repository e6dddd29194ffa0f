#include "SingleInstance.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSingleInstance : public QObject
{
    Q_OBJECT

    static QString probe() { return QCoreApplication::applicationDirPath() + u"/instance_probe"_s; }

    // Runs a second start while this process keeps its event loop turning.
    static int secondStart(const QString &runtime, const QStringList &arguments)
    {
        QProcess process;
        process.start(probe(), QStringList{runtime} + arguments);
        if (!process.waitForStarted(5000))
            return -1;
        if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 10000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private Q_SLOTS:
    void secondStartForwards_data()
    {
        QTest::addColumn<QStringList>("arguments");

        QTest::newRow("reopen") << QStringList{};
        QTest::newRow("sign-in callback") << QStringList{u"torvanelquibra://auth-callback?code=a%20b&state=1"_s};
        QTest::newRow("intent verb") << QStringList{u"rudizov"_s, u"--evening"_s};
    }
    void secondStartForwards()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir runtime;
        SingleInstance running(runtime.path());
        QVERIFY(running.claim({}));
        QSignalSpy received(&running, &SingleInstance::received);

        QCOMPARE(secondStart(runtime.path(), arguments), 0);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(), arguments);
        QVERIFY(running.isPrimary());
    }

    void staleSocketIsTakenOver()
    {
        QTemporaryDir runtime;
        SingleInstance first(runtime.path());
        QFile stale(first.socketPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QVERIFY(first.claim({}));
        QVERIFY(first.isPrimary());
    }

    void releasedInstanceLetsTheNextOneRun()
    {
        QTemporaryDir runtime;
        SingleInstance running(runtime.path());
        QVERIFY(running.claim({}));
        running.release();
        QVERIFY(!running.isPrimary());
        // The next start becomes the running instance instead of forwarding into nothing.
        QCOMPARE(secondStart(runtime.path(), {}), 3);
    }

    void releasedInstanceCanClaimAgain()
    {
        // A relaunch that could not start the next instance takes the guard back.
        QTemporaryDir runtime;
        SingleInstance running(runtime.path());
        QVERIFY(running.claim({}));
        running.release();
        QVERIFY(running.claim({}));
        QVERIFY(running.isPrimary());
        QVERIFY(running.claim({}));
        QSignalSpy received(&running, &SingleInstance::received);

        const QStringList arguments{u"torvanelquibra://auth-callback?code=1"_s};
        QCOMPARE(secondStart(runtime.path(), arguments), 0);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(), arguments);
    }

    void garbageIsIgnored()
    {
        QTemporaryDir runtime;
        SingleInstance running(runtime.path());
        QVERIFY(running.claim({}));
        QSignalSpy received(&running, &SingleInstance::received);
        QLocalSocket socket;
        socket.connectToServer(running.socketPath());
        QVERIFY(socket.waitForConnected(2000));
        socket.write("{\"not\": \"a list\"}\n");
        QVERIFY(socket.waitForBytesWritten(2000));
        QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

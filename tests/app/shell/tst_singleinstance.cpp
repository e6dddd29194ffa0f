/*
 * Checks that one instance per runtime directory runs and that later starts hand it their
 * arguments. The running instance lives in this process, while a second start is a real process,
 * instance_probe, judged by its exit code: 0 when the arguments were handed over, 1 when they were
 * refused, 3 when it became the running instance itself. What arrives is read from the received
 * signal. Each test has a temporary runtime directory of its own, so no socket is left over from
 * another test.
 */
#include "ForeignListener.h"
#include "SingleInstance.h"
#include "TestMain.h"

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

    // Runs a second start while this process keeps its event loop turning; what it says goes to said.
    static int secondStart(const QString &runtime, const QStringList &arguments, QString *said = nullptr)
    {
        QProcess process;
        process.start(probe(), QStringList{runtime} + arguments);
        // -1 stands for a probe that did not start, did not end in time or crashed, which keeps it
        // apart from the exit codes the tests expect.
        if (!process.waitForStarted(5000))
            return -1;
        // qWaitFor() keeps handling events, which the running instance in this same thread needs
        // to read and answer the connection. A blocking waitForFinished() would leave both sides
        // waiting.
        if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 10000))
            return -1;
        if (said)
            *said = QString::fromLocal8Bit(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private Q_SLOTS:
    void secondStartForwards_data()
    {
        QTest::addColumn<QStringList>("arguments");

        // A start without arguments still has to be reported, as one signal with an empty list.
        QTest::newRow("reopen") << QStringList{};
        QTest::newRow("sign-in callback") << QStringList{u"torvanelquibra://auth-callback?code=a%20b&state=1"_s};
        QTest::newRow("intent verb") << QStringList{u"rudizov"_s, u"--evening"_s};
    }
    void secondStartForwards()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir runtime;
        SingleInstance running(runtime.path());
        QVERIFY(running.claim({}).running());
        QSignalSpy received(&running, &SingleInstance::received);

        QCOMPARE(secondStart(runtime.path(), arguments), 0);
        // The probe may exit before the signal has been delivered here, so the count is waited
        // for, not read once.
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(), arguments);
        QVERIFY(running.isPrimary());
    }

    // Arguments too long for the channel are refused with a message and a failing exit, whether an instance runs
    // or not; none of them reaches the running one.
    void tooLongIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("message");
        const QString longest(SingleInstance::maximumArgument, u'a');
        const QString argumentText = u"An argument is too long: at most 8192 characters."_s;
        const QString commandText = u"The command is too long to hand to Ostrelle OS."_s;
        // One character over the limit, the shortest argument that has to be refused.
        QTest::newRow("one argument too long") << QStringList{longest + u'a'} << true << argumentText;
        QTest::newRow("one argument too long, nothing running") << QStringList{longest + u'a'} << false << argumentText;
        // Eight arguments of exactly the permitted length: each passes alone, so only the limit on
        // the whole command can refuse them. With the 8192 of the message that makes 65,536
        // characters.
        QTest::newRow("each fits, all together too long") << QStringList(8, longest) << true << commandText;
    }
    void tooLongIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, running);
        QFETCH(QString, message);
        QTemporaryDir runtime;
        SingleInstance first(runtime.path());
        if (running)
            QVERIFY(first.claim({}).running());
        QSignalSpy received(&first, &SingleInstance::received);

        QString said;
        // With nothing running, the exit code 1 instead of 3 shows that the length is checked
        // before the start could become the running instance.
        QCOMPARE(secondStart(runtime.path(), arguments, &said), 1);
        QVERIFY2(said.contains(message), qPrintable(said));
        // The longest that fits still goes over.
        if (running) {
            const QStringList fits{QString(SingleInstance::maximumArgument, u'a')};
            QCOMPARE(secondStart(runtime.path(), fits), 0);
            // The spy has been counting since before the refused start, so a size of one also
            // proves that the refused arguments never arrived.
            QTRY_COMPARE(received.size(), 1);
            QCOMPARE(received.first().first().toStringList(), fits);
        }
    }

    // A socket another user bound first gets nothing: not the start's words, and not the start itself.
    void anotherUsersSocketGetsNothing()
    {
        if (!ForeignListener::possible())
            QSKIP("only root can make a process of another user; the rule is checked on ids in tst_localpeer");
        QTemporaryDir runtime;
        SingleInstance second(runtime.path());
        ForeignListener foreign;
        QVERIFY(foreign.listen(second.socketPath()));
        const SingleInstance::Claim claim = second.claim({u"set-intention"_s, u"my secret plan"_s});
        QCOMPARE(claim.outcome, SingleInstance::Claim::Outcome::refused);
        QVERIFY(claim.refusal.contains(u"Another user's program"_s));
        QVERIFY(!second.isPrimary());
        // The empty result is the check that neither word reached the listener.
        QCOMPARE(foreign.stop(), QByteArray());
    }

    void staleSocketIsTakenOver()
    {
        QTemporaryDir runtime;
        SingleInstance first(runtime.path());
        // An ordinary file at the socket's path stands in for what a dead instance leaves behind:
        // the path exists but nobody answers there. The claim has to succeed all the same.
        QFile stale(first.socketPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QVERIFY(first.claim({}).running());
        QVERIFY(first.isPrimary());
    }

    void releasedInstanceLetsTheNextOneRun()
    {
        QTemporaryDir runtime;
        SingleInstance running(runtime.path());
        QVERIFY(running.claim({}).running());
        // The object stays alive, so it is release() and not the destructor that has to free the
        // place for the next start.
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
        QVERIFY(running.claim({}).running());
        running.release();
        QVERIFY(running.claim({}).running());
        QVERIFY(running.isPrimary());
        // Claiming while already holding the place succeeds too. The single signal checked below
        // shows that the repeated claims do not deliver a start's arguments twice.
        QVERIFY(running.claim({}).running());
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
        QVERIFY(running.claim({}).running());
        QSignalSpy received(&running, &SingleInstance::received);
        QLocalSocket socket;
        socket.connectToServer(running.socketPath());
        QVERIFY(socket.waitForConnected(2000));
        // Well-formed JSON ended by a newline, but an object where a list of arguments is
        // expected.
        socket.write("{\"not\": \"a list\"}\n");
        QVERIFY(socket.waitForBytesWritten(2000));
        // The test never closes the socket itself, so the disconnect comes from the instance's
        // side. Waiting for it matters: a count of zero read right after the write could merely
        // mean that the line had not been handled yet.
        QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.size(), 0);
    }
};

VQ_TEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

#include "ProcessLauncher.h"
#include "TestMain.h"

#include "FakeClock.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

bool processRuns(qint64 pid)
{
    // A process that ended but is not yet reaped still has its folder, in state Z.
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
}

} // namespace

class TestProcessLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void talksBothWaysAndEndsWhenDropped()
    {
        FakeClock clock;
        SystemProcessLauncher launcher(clock);
        std::unique_ptr<PipedProcess> cat = launcher.launch(QStandardPaths::findExecutable(u"cat"_s), {});
        QByteArray echoed;
        connect(cat.get(), &PipedProcess::received, this, [&](const QByteArray &bytes) { echoed += bytes; });
        cat->write("one line\n");
        cat->write("two");
        QTRY_COMPARE(echoed, QByteArray("one line\ntwo"));
        const qint64 pid = cat->processId();
        QVERIFY(pid > 0);

        // Dropped, its input closes and cat ends by itself, without the grace running out.
        cat.reset();
        QTRY_VERIFY(!processRuns(pid));
        // Its end is seen, and the grace's timer goes with it.
        QTRY_COMPARE(clock.activeTimers(), 0);
    }

    void aProgramThatKeepsRunningIsStoppedAfterTheGrace()
    {
        FakeClock clock;
        SystemProcessLauncher launcher(clock);
        std::unique_ptr<PipedProcess> sleeper = launcher.launch(QStandardPaths::findExecutable(u"sleep"_s), {u"60"_s});
        QTRY_VERIFY(sleeper->processId() > 0);
        const qint64 pid = sleeper->processId();
        sleeper.reset();
        QVERIFY(processRuns(pid));
        clock.advance(SystemProcessLauncher::grace - 1ms);
        QVERIFY(processRuns(pid));
        clock.advance(1ms);
        QTRY_VERIFY(!processRuns(pid));
    }

    void theLauncherStopsWhatStillRunsWhenItGoes()
    {
        FakeClock clock;
        qint64 pid = 0;
        {
            SystemProcessLauncher launcher(clock);
            std::unique_ptr<PipedProcess> sleeper =
                launcher.launch(QStandardPaths::findExecutable(u"sleep"_s), {u"60"_s});
            QTRY_VERIFY(sleeper->processId() > 0);
            pid = sleeper->processId();
        }
        QTRY_VERIFY(!processRuns(pid));
    }

    // As the call's helper at quit: let go of just before the launcher goes, it is told to end by its input closing
    // and takes a moment for its goodbye, which it gets instead of being stopped at once.
    void aProgramLetGoAsTheLauncherGoesMayStillFinish()
    {
        QTemporaryDir folder;
        const QString goodbye = folder.filePath(u"goodbye"_s);
        FakeClock clock;
        {
            SystemProcessLauncher launcher(clock);
            std::unique_ptr<PipedProcess> helper =
                launcher.launch(QStandardPaths::findExecutable(u"sh"_s),
                                {u"-c"_s, u"cat >/dev/null; sleep 0.3; echo bye >\"$0\""_s, goodbye});
            QTRY_VERIFY(helper->processId() > 0);
            helper.reset();
        }
        QFile said(goodbye);
        QVERIFY(said.open(QIODevice::ReadOnly));
        QCOMPARE(said.readAll(), QByteArray("bye\n"));
    }

    void endingIsReported_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("exits") << QStandardPaths::findExecutable(u"true"_s) << QStringList();
        QTest::newRow("crashes") << QStandardPaths::findExecutable(u"sh"_s) << QStringList{u"-c"_s, u"kill -9 $$"_s};
        QTest::newRow("missing") << QDir::temp().filePath(u"no-such-program"_s) << QStringList();
    }

    void endingIsReported()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        FakeClock clock;
        SystemProcessLauncher launcher(clock);
        std::unique_ptr<PipedProcess> process = launcher.launch(program, arguments);
        QSignalSpy ended(process.get(), &PipedProcess::ended);
        QVERIFY(ended.wait(10000));
        QCOMPARE(process->processId(), 0);
        process->write("nobody reads this\n");
        // Once only, however it ended.
        QCoreApplication::processEvents();
        QCOMPARE(ended.size(), 1);
    }
};

VQ_TEST_GUILESS_MAIN(TestProcessLauncher)
#include "tst_processlauncher.moc"

#include "AfterFirstFrame.h"
#include "FakeClock.h"
#include "TestMain.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

// Start-up work deferred past the first frame: it waits for a shown window's first frame, runs from the event loop
// when there is no window, runs once, and a window that never draws holds it back only until the limit.
class AfterFirstFrameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutWindowsItRunsFromTheEventLoop()
    {
        FakeClock clock;
        AfterFirstFrame after(clock, 3s);
        int runs = 0;
        after.run({}, [&] { ++runs; });
        QCOMPARE(runs, 0); // not inside the launch that asked for it
        QTRY_COMPARE(runs, 1);
        QVERIFY(after.hasRun());
    }

    void itRunsOnceTheFirstFrameIsSwapped()
    {
        FakeClock clock;
        AfterFirstFrame after(clock, 3s);
        QQuickWindow window;
        window.resize(120, 80);
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        window.show();
        int runs = 0;
        qsizetype framesBefore = -1;
        after.run({&window}, [&] {
            ++runs;
            framesBefore = frames.count();
        });
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        QVERIFY2(framesBefore >= 1, "the work ran before the window's first frame");
        // Later frames run nothing more, and the limit's timer is gone.
        window.update();
        QVERIFY(frames.wait());
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
        QCOMPARE(clock.activeTimers(), 0);
        clock.advance(10s);
        QCOMPARE(runs, 1);
    }

    void aWindowThatNeverDrawsHoldsItBackUntilTheLimit()
    {
        FakeClock clock;
        AfterFirstFrame after(clock, 3s);
        QQuickWindow hidden; // never shown, so never drawn
        int runs = 0;
        after.run({&hidden}, [&] { ++runs; });
        QCoreApplication::processEvents();
        clock.advance(2999ms);
        QCOMPARE(runs, 0);
        clock.advance(1ms);
        QCOMPARE(runs, 1);
        // Once run, later calls do nothing.
        after.run({}, [&] { ++runs; });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void aSecondCallWhileWaitingReplacesTheWork()
    {
        FakeClock clock;
        AfterFirstFrame after(clock, 3s);
        QQuickWindow hidden;
        QStringList ran;
        after.run({&hidden}, [&] { ran << QStringLiteral("first"); });
        after.run({&hidden}, [&] { ran << QStringLiteral("second"); });
        clock.advance(3s);
        QCOMPARE(ran, QStringList{QStringLiteral("second")});
    }
};

VQ_TEST_MAIN(AfterFirstFrameTest)
#include "tst_afterfirstframe.moc"

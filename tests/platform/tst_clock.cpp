/*
 * Drives timers from a FakeClock by advancing its time by hand and compares what fired, at which
 * moment and in what order. The callbacks write into locals of the running test, so the checks can
 * follow directly after advance() returns. Only the last test takes a SystemClock, whose timer
 * needs real time and a running event loop.
 */
#include "FakeClock.h"
#include "TestMain.h"

#include <QTest>

using namespace std::chrono_literals;

class ClockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dueTimersFireInTimeOrderAtTheirMoment()
    {
        FakeClock clock;
        const QDateTime start = clock.now();
        QStringList fired;
        auto later = clock.createTimer();
        auto sooner = clock.createTimer();
        auto repeating = clock.createTimer();
        repeating->setSingleShot(false);
        connect(later.get(), &Timer::timeout, this, [&] { fired << QStringLiteral("later@%1").arg(start.msecsTo(clock.now())); });
        connect(sooner.get(), &Timer::timeout, this, [&] { fired << QStringLiteral("sooner@%1").arg(start.msecsTo(clock.now())); });
        connect(repeating.get(), &Timer::timeout, this, [&] { fired << QStringLiteral("tick@%1").arg(start.msecsTo(clock.now())); });
        later->start(900ms);
        sooner->start(600ms);
        repeating->start(400ms);

        // The step passes four due moments: 400 and 800 for the repeating timer (1200 lies beyond
        // the end), 600 and 900 for the others. Each callback reads clock.now(), so time must
        // stand at the due moment while it runs, not already at 1000.
        clock.advance(1s);
        QCOMPARE(fired, (QStringList{QStringLiteral("tick@400"), QStringLiteral("sooner@600"),
                                     QStringLiteral("tick@800"), QStringLiteral("later@900")}));
        QCOMPARE(start.msecsTo(clock.now()), 1000);
        QVERIFY(!sooner->isActive());
        QVERIFY(repeating->isActive());
    }

    void restartingDebouncesAndStopCancels()
    {
        FakeClock clock;
        int saves = 0;
        auto debounce = clock.createTimer();
        connect(debounce.get(), &Timer::timeout, this, [&] { ++saves; });
        debounce->start(600ms);
        clock.advance(500ms);
        debounce->start(600ms); // a new change restarts the wait
        clock.advance(500ms);
        QCOMPARE(saves, 0);
        // The restart at 500 moved the deadline to 1100, and this step ends exactly there: a
        // deadline equal to the end counts as due.
        clock.advance(100ms);
        QCOMPARE(saves, 1);
        debounce->start(600ms);
        debounce->stop();
        clock.advance(1s);
        QCOMPARE(saves, 1);
    }

    void singleShotDiesWithItsContext()
    {
        FakeClock clock;
        int runs = 0;
        auto context = std::make_unique<QObject>();
        clock.singleShot(50ms, context.get(), [&] { ++runs; });
        clock.singleShot(50ms, this, [&] { ++runs; });
        context.reset();
        // The second callback, bound to the living test object, proves that 50 ms was reached, so
        // runs is 1 rather than 0.
        clock.advance(100ms);
        QCOMPARE(runs, 1);
    }

    void timerStartedWhileFiringRunsInTheSameAdvance()
    {
        FakeClock clock;
        QList<qint64> moments;
        const QDateTime start = clock.now();
        auto first = clock.createTimer();
        auto second = clock.createTimer();
        connect(first.get(), &Timer::timeout, this, [&] {
            moments << start.msecsTo(clock.now());
            // Started at 100, so due at 300, still inside the running advance.
            second->start(200ms);
        });
        connect(second.get(), &Timer::timeout, this, [&] { moments << start.msecsTo(clock.now()); });
        first->start(100ms);
        clock.advance(1s);
        QCOMPARE(moments, (QList<qint64>{100, 300}));
    }

    void systemClockTimerFires()
    {
        SystemClock clock;
        auto timer = clock.createTimer();
        bool fired = false;
        connect(timer.get(), &Timer::timeout, this, [&] { fired = true; });
        timer->start(1ms);
        // Runs the event loop until the timer fires or the wait times out.
        QTRY_VERIFY(fired);
        QVERIFY(qAbs(clock.now().msecsTo(QDateTime::currentDateTimeUtc())) < 5000);
    }
};

VQ_TEST_GUILESS_MAIN(ClockTest)
#include "tst_clock.moc"

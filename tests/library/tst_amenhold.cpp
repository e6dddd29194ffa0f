#include "AmenHold.h"
#include "TestMain.h"

#include "FakeClock.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestAmenHold : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A press is fed in steps of 100 ms on the fake clock: where it moves to, and whether it is let go at the end.
    void hold_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<QPointF>("movedTo");
        QTest::addColumn<bool>("letGo");
        QTest::addColumn<int>("amens");
        QTest::addColumn<bool>("holding");
        QTest::newRow("released after 1.1 s") << 1100 << QPointF(0, 0) << true << 0 << false;
        QTest::newRow("held 1.2 s") << 1200 << QPointF(0, 0) << false << 1 << true;
        QTest::newRow("held five seconds") << 5000 << QPointF(0, 0) << false << 1 << true;
        QTest::newRow("held five seconds, then let go") << 5000 << QPointF(0, 0) << true << 1 << false;
        QTest::newRow("moved 30 pt") << 1500 << QPointF(18, 24) << false << 1 << true;
        QTest::newRow("moved 31 pt") << 1500 << QPointF(31, 0) << false << 0 << false;
    }
    void hold()
    {
        QFETCH(int, heldMs);
        QFETCH(QPointF, movedTo);
        QFETCH(bool, letGo);
        QFETCH(int, amens);
        QFETCH(bool, holding);
        FakeClock clock;
        AmenHold hold(clock);
        QSignalSpy completed(&hold, &AmenHold::completed);
        QCOMPARE(hold.label(), u"Hold for Amen"_s);
        hold.press({100, 100});
        QCOMPARE(hold.label(), u"Hold…"_s);
        QCOMPARE(hold.ringTarget(), 1.0);
        QCOMPARE(hold.ringMilliseconds(), 1200);
        for (int at = 100; at <= heldMs; at += 100) {
            clock.advance(100ms);
            if (at == 500)
                hold.move(QPointF(100, 100) + movedTo);
        }
        if (letGo)
            hold.release();
        QCOMPARE(completed.count(), amens);
        QCOMPARE(hold.holding(), holding);
        if (!holding) {
            QCOMPARE(hold.label(), u"Hold for Amen"_s);
            QCOMPARE(hold.ringTarget(), 0.0);
            QCOMPARE(hold.ringMilliseconds(), 200);
        }
    }

    // Once the owner says done, the button is inert with a full ring, and a press that was under way lets go.
    void doneIsInert()
    {
        FakeClock clock;
        AmenHold hold(clock);
        QSignalSpy completed(&hold, &AmenHold::completed);
        connect(&hold, &AmenHold::completed, &hold, [&] { hold.setDone(true); });
        hold.press({0, 0});
        clock.advance(1300ms);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(hold.label(), u"Amen"_s);
        QCOMPARE(hold.ringTarget(), 1.0);
        hold.release();
        QVERIFY(!hold.holding());
        hold.press({0, 0});
        clock.advance(2s);
        QVERIFY(!hold.holding());
        QCOMPARE(completed.count(), 1);
        QCOMPARE(hold.ringTarget(), 1.0);
        QCOMPARE(hold.label(), u"Amen"_s);
    }

    // A hold after a completion that the owner did not turn into done completes again, once.
    void eachHoldCompletesOnce()
    {
        FakeClock clock;
        AmenHold hold(clock);
        QSignalSpy completed(&hold, &AmenHold::completed);
        for (int round = 1; round <= 2; ++round) {
            hold.press({0, 0});
            clock.advance(3s);
            hold.release();
            QCOMPARE(completed.count(), round);
        }
        QCOMPARE(clock.activeTimers(), 0);
    }
};

VQ_TEST_GUILESS_MAIN(TestAmenHold)
#include "tst_amenhold.moc"

/*
 * Moves a fake clock by hand and reads the application's cursor flash time to see when blinking
 * stops and when it returns. That flash time is shared by the whole application, so it is set anew
 * before each run. One test follows a rest from the idle wait through a press to the object's
 * destruction, and the other starts with blinking already off.
 */
#include "CursorBlinkRest.h"
#include "FakeClock.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

using namespace std::chrono_literals;

// The text cursor stops blinking once the app is left alone, and blinks again at the user's next press.
class TstCursorBlinkRest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every data row too, so a flash time of 0 left by one run cannot
    // reach the next.
    void init() { QGuiApplication::styleHints()->setCursorFlashTime(1000); }

    void restsAfterTheUserLeavesAndWakesAtAPress_data()
    {
        QTest::addColumn<int>("press");
        QTest::newRow("key") << int(QEvent::KeyPress);
        QTest::newRow("pointer") << int(QEvent::MouseButtonPress);
    }
    void restsAfterTheUserLeavesAndWakesAtAPress()
    {
        QFETCH(int, press);
        FakeClock clock;
        QWindow window;
        auto blinks = [] { return QGuiApplication::styleHints()->cursorFlashTime(); };
        {
            CursorBlinkRest rest(clock);
            // One millisecond short must not rest; the next one reaches the limit exactly, so the
            // limit itself counts.
            clock.advance(CursorBlinkRest::restAfter - 1ms);
            QVERIFY(!rest.resting());
            QCOMPARE(blinks(), 1000);
            clock.advance(1ms);
            QVERIFY(rest.resting());
            QCOMPARE(blinks(), 0);
            // Resting, nothing more is timed.
            QCOMPARE(clock.activeTimers(), 0);

            // The object was given only the clock, so it has to notice a press on this window by
            // itself.
            if (press == QEvent::KeyPress)
                QTest::keyClick(&window, Qt::Key_A);
            else
                QTest::mouseClick(&window, Qt::LeftButton);
            QVERIFY(!rest.resting());
            QCOMPARE(blinks(), 1000);
            // Each press starts the wait again.
            clock.advance(CursorBlinkRest::restAfter - 1s);
            QVERIFY(!rest.resting());
            clock.advance(1s);
            QVERIFY(rest.resting());
        }
        // Gone, it gives the desktop's blinking back.
        QCOMPARE(blinks(), 1000);
    }

    void aDesktopWithoutBlinkingStaysSo()
    {
        // Replaces the 1000 from init before the object exists, so there is no blinking to stop or
        // to give back.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        FakeClock clock;
        CursorBlinkRest rest(clock);
        clock.advance(CursorBlinkRest::restAfter);
        QVERIFY(!rest.resting());
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    }
};

VQ_TEST_MAIN(TstCursorBlinkRest)
#include "tst_cursorblinkrest.moc"

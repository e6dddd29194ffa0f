/*
 * Checks the geometry that keeps windows on a screen: fitting a rectangle into a frame, finding
 * the visible area, moving a real window back in, and converting points measured from the lower
 * left corner. The pure calculations run from data tables. The screen and window tests use the
 * primary screen's available area as the expected value, so they hold for whatever size the
 * platform reports.
 */
#include "ScreenFit.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

class TstScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fit_data();
    void fit();
    void visibleFindsTheHomeWindowsScreen();
    void visibleWithoutScreens();
    void fitOnScreenMovesOnlyAWindowThatSticksOut();
    void fromBottomLeft_data();
    void fromBottomLeft();
    void scrollIfTall_data();
    void scrollIfTall();
};

void TstScreenFit::fit_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QRectF>("fitted");

    const QRectF screen(0, 0, 1440, 875);
    QTest::newRow("inside keeps its place") << QRectF(100, 100, 400, 300) << screen << QRectF(100, 100, 400, 300);
    // The right edge would be at 1300 + 400 = 1700, so x moves back to 1440 - 400 = 1040 and the
    // size stays.
    QTest::newRow("past the right edge moves left")
        << QRectF(1300, 100, 400, 300) << screen << QRectF(1040, 100, 400, 300);
    // Both axes are corrected on their own: x rises from -50 to 0, and y drops from 700 to 875 -
    // 300 = 575.
    QTest::newRow("past the left and far edges") << QRectF(-50, 700, 400, 300) << screen << QRectF(0, 575, 400, 300);
    // The frame starts at y 25, so the result must take the frame's origin as well as its size.
    QTest::newRow("larger than the frame takes the frame")
        << QRectF(100, 100, 2000, 1000) << QRectF(0, 25, 1440, 850) << QRectF(0, 25, 1440, 850);
    QTest::newRow("above the near edge moves in")
        << QRectF(200, 0, 400, 300) << QRectF(0, 25, 1440, 850) << QRectF(200, 25, 400, 300);
    // Only the width is cut to 1440, which forces x to 0; y and height already fit and are kept.
    QTest::newRow("wider only shrinks its width") << QRectF(300, 200, 1600, 300) << screen << QRectF(0, 200, 1440, 300);
    // This frame spans x from -1920 to 0, so a right edge at 300 is too far and x becomes 0 - 400
    // = -400. Negative coordinates are ordinary here.
    QTest::newRow("a second screen to the left")
        << QRectF(-100, 100, 400, 300) << QRectF(-1920, 0, 1920, 1080) << QRectF(-400, 100, 400, 300);
}

void TstScreenFit::fit()
{
    QFETCH(QRectF, rect);
    QFETCH(QRectF, frame);
    QFETCH(QRectF, fitted);
    QCOMPARE(ScreenFit::fit(rect, frame), fitted);
}

void TstScreenFit::visibleFindsTheHomeWindowsScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRectF available(screen->availableGeometry());

    // A visible window with another title stands first in the list, so the search has to go by
    // title and not by position.
    QWindow other;
    other.setTitle(QStringLiteral("Something else"));
    other.show();
    QWindow home;
    home.setTitle(ScreenFit::homeTitle);

    // A hidden home window does not count; the primary screen answers.
    QCOMPARE(ScreenFit::visibleAmong({&other, &home}, screen, {screen}), available);
    // Without a primary screen, the list of screens supplies the answer.
    QCOMPARE(ScreenFit::visibleAmong({&other, &home}, nullptr, {screen}), available);

    home.show();
    // With no primary screen and an empty list, only the home window, now shown, can lead to a
    // screen.
    QCOMPARE(ScreenFit::visibleAmong({&other, &home}, nullptr, {}), available);
    // The call without arguments must reach the same answer from the running application.
    QCOMPARE(ScreenFit::visible(), available);
}

void TstScreenFit::visibleWithoutScreens()
{
    // With no window and no screen at all, a fixed 1440 by 875 area is returned rather than an
    // empty one.
    QCOMPARE(ScreenFit::visibleAmong({}, nullptr, {}), QRectF(0, 0, 1440, 875));
}

void TstScreenFit::fitOnScreenMovesOnlyAWindowThatSticksOut()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();

    QWindow inside;
    inside.setGeometry(available.left() + 10, available.top() + 10, 200, 100);
    inside.show();
    // Read back after show(), since the platform may place the window differently from what was
    // asked.
    const QRect before = inside.geometry();
    QVERIFY(!ScreenFit::fitOnScreen(&inside));
    QCOMPARE(inside.geometry(), before);

    QWindow outside;
    // Starting 50 left of the right edge with a width of 200, the window reaches 149 pixels past
    // it.
    outside.setGeometry(available.right() - 50, available.top() + 10, 200, 100);
    outside.show();
    // The frame size includes any window decoration; the move must leave it unchanged.
    const QSize frameSize = outside.frameGeometry().size();
    QVERIFY(ScreenFit::fitOnScreen(&outside));
    QCOMPARE(outside.frameGeometry().right(), available.right());
    QCOMPARE(outside.frameGeometry().size(), frameSize);
    // A second call reports false, because the window already fits after the first.
    QVERIFY(!ScreenFit::fitOnScreen(&outside));

    // A null window is accepted and reported as not moved.
    QVERIFY(!ScreenFit::fitOnScreen(nullptr));
}

void TstScreenFit::fromBottomLeft_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QRectF>("screen");
    QTest::addColumn<QPointF>("global");

    QTest::newRow("origin is the lower left corner") << QPointF(0, 0) << QRectF(0, 0, 1440, 900) << QPointF(0, 900);
    QTest::newRow("60 up from the bottom") << QPointF(520, 60) << QRectF(0, 0, 1440, 900) << QPointF(520, 840);
    // The screen's own origin counts: x is 1440 + 120 = 1560, and y is 200 + 1080 - 120 = 1160.
    QTest::newRow("a screen below and to the right")
        << QPointF(120, 120) << QRectF(1440, 200, 1920, 1080) << QPointF(1560, 1160);
}

void TstScreenFit::fromBottomLeft()
{
    QFETCH(QPointF, point);
    QFETCH(QRectF, screen);
    QFETCH(QPointF, global);
    QCOMPARE(ScreenFit::fromBottomLeft(point, screen), global);
    // A rectangle's lower left corner lands on the converted point, its top edge above it.
    const QRectF converted = ScreenFit::fromBottomLeft(QRectF(point, QSizeF(100, 40)), screen);
    // QRectF puts its bottom at top plus height, so for the point (520, 60) the rectangle's top
    // comes out at 840 - 40 = 800.
    QCOMPARE(converted.bottomLeft(), global);
    QCOMPARE(converted.size(), QSizeF(100, 40));
}

void TstScreenFit::scrollIfTall_data()
{
    QTest::addColumn<qreal>("content");
    QTest::addColumn<qreal>("maxHeight");
    QTest::addColumn<bool>("scrolls");
    QTest::addColumn<qreal>("height");

    QTest::newRow("fits") << 420.0 << 500.0 << false << 500.0;
    // Equality still fits; scrolling starts only above the maximum.
    QTest::newRow("exactly the maximum fits") << 500.0 << 500.0 << false << 500.0;
    QTest::newRow("too tall") << 620.0 << 500.0 << true << 500.0;
    // Content of 1 is taller than -10 and so scrolls, while the height is held at 0 instead of
    // going negative.
    QTest::newRow("negative maximum gives height 0") << 1.0 << -10.0 << true << 0.0;
}

void TstScreenFit::scrollIfTall()
{
    QFETCH(qreal, content);
    QFETCH(qreal, maxHeight);
    QFETCH(bool, scrolls);
    QFETCH(qreal, height);
    QCOMPARE(ScreenFit::scrolls(content, maxHeight), scrolls);
    // The height depends on the maximum alone: content of 420 under a maximum of 500 still gives
    // 500.
    QCOMPARE(ScreenFit::scrollHeight(maxHeight), height);
}

VQ_TEST_MAIN(TstScreenFit)
#include "tst_screenfit.moc"

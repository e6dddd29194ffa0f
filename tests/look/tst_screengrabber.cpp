/*
 * Runs the screen grabber on a fake capture backend and checks which screen it picks, how large a
 * picture it asks for, what it paints on it and how failures are reported. Each test sets up the
 * fake's screens, pointer and faults first, then waits for one capture and inspects the shot and
 * the sizes the fake was asked for. Two measures run through all of it: places on a screen are in
 * points, places in the picture are in pixels, and the shot's scale leads from the first to the
 * second. The source pictures are of one colour, so whatever differs from it was painted by the
 * grabber.
 */
#include "FakeScreenCapture.h"
#include "ScreenGrabber.h"
#include "TempHome.h"
#include "TestMain.h"

#include "Log.h"

#include <QCoroTask>
#include <QPainter>
#include <QTest>

namespace {

// The screens touch at x = 1920 but differ in height, which leaves a gap under the right one from
// y = 982. Only the left one is wider than the 1568 pixel limit, so it is scaled by 1568 / 1920
// and the right one not at all.
const ScreenInfo leftScreen{QStringLiteral("DP-1"), QRect(0, 0, 1920, 1080), 1.0};
const ScreenInfo rightScreen{QStringLiteral("HDMI-1"), QRect(1920, 0, 1512, 982), 2.0};

QImage plain(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The limits leave room for blended edge pixels. Green and blue must stay under 100, so neither
// the white ring nor the gold stroke counts as red.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

// Each channel may be off by at most 11. Green is then at least 165, so no pixel can be both gold
// and red.
bool isGold(QRgb pixel)
{
    return qAbs(qRed(pixel) - 212) < 12 && qAbs(qGreen(pixel) - 176) < 12 && qAbs(qBlue(pixel) - 56) < 12;
}

int countIf(const QImage &image, const std::function<bool(QRgb)> &test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

} // namespace

class ScreenGrabberTest : public QObject
{
    Q_OBJECT

private:
    // The fake is returned by value, so a test can change its own copy freely. Dark cyan, (0, 128,
    // 128), passes neither the red nor the gold test.
    FakeScreenCapture twoScreens()
    {
        FakeScreenCapture capture;
        capture.screenList = {leftScreen, rightScreen};
        capture.primary = leftScreen;
        capture.source = plain(QSize(400, 300), Qt::darkCyan);
        return capture;
    }

private Q_SLOTS:
    void pictureIsScaledToTheLongSide_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<double>("scale");
        // The longer side is brought down to 1568 and the other follows: 1080 × 1568 / 1920 = 882.
        // Frames that already fit keep their size and a scale of 1. The pixel ratio has no say, as
        // the 1512 × 982 rows with ratios 1 and 2 show.
        QTest::newRow("1920x1080 points") << QSize(1920, 1080) << 1.0 << QSize(1568, 882) << 1568.0 / 1920.0;
        QTest::newRow("1512x982 points") << QSize(1512, 982) << 1.0 << QSize(1512, 982) << 1.0;
        QTest::newRow("1512x982 points on a HiDPI screen") << QSize(1512, 982) << 2.0 << QSize(1512, 982) << 1.0;
        QTest::newRow("2560x1440 points at 1.5") << QSize(2560, 1440) << 1.5 << QSize(1568, 882) << 1568.0 / 2560.0;
        // The limit applies to whichever side is longer, here the height.
        QTest::newRow("portrait") << QSize(1080, 1920) << 1.0 << QSize(882, 1568) << 1568.0 / 1920.0;
        QTest::newRow("exactly the long side") << QSize(1568, 1000) << 1.0 << QSize(1568, 1000) << 1.0;
        // 1569 × 0.99936… = 1568 and 1001 × 0.99936… = 1000.36: rounding, not truncation.
        QTest::newRow("one point over") << QSize(1569, 1001) << 1.0 << QSize(1568, 1000) << 1568.0 / 1569.0;
    }

    void pictureIsScaledToTheLongSide()
    {
        QFETCH(QSize, frame);
        QFETCH(double, ratio);
        QFETCH(QSize, picture);
        QFETCH(double, scale);
        FakeScreenCapture capture;
        // Every frame starts at the origin and is larger than 10 by 10, so the pointer set below
        // lies on the screen in each row.
        const ScreenInfo screen{QStringLiteral("eDP-1"), QRect(QPoint(0, 0), frame), ratio};
        capture.screenList = {screen};
        capture.primary = screen;
        capture.source = plain(QSize(64, 64), Qt::white);
        capture.pointerAt = QPointF(10, 10);
        ScreenGrabber grabber(capture);
        const CaptureResult result = QCoro::waitFor(grabber.captureUnderCursor());
        QVERIFY(result.ok());
        // One grab, asked for at the final size: the picture is not fetched larger and shrunk
        // afterwards.
        QCOMPARE(capture.grabSizes, QList<QSize>{picture});
        QCOMPARE(result.shot->image.size(), picture);
        QCOMPARE(result.shot->scale, scale);
        QCOMPARE(result.shot->screen, screen);
    }

    void theShotsPlaceIsToldOnceThePixelsAreIn_data()
    {
        QTest::addColumn<bool>("grabFails");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("at the pointer") << false << false;
        QTest::newRow("around a drawing") << false << true;
        QTest::newRow("the grab fails") << true << false;
    }
    // The callback receives the shot's place before the caller has the finished shot. It must come
    // exactly once, and not at all if the grab fails, since no shot follows then.
    void theShotsPlaceIsToldOnceThePixelsAreIn()
    {
        QFETCH(bool, grabFails);
        QFETCH(bool, drawn);
        FakeScreenCapture capture = twoScreens();
        // In desktop coordinates this is x = 2220.5, which is 300.5 points into the right screen.
        capture.pointerAt = QPointF(1920 + 300.5, 200.25);
        if (grabFails)
            capture.grabError = QStringLiteral("gone");
        std::optional<Drawing> drawing;
        // Stroke points count from the corner of the drawing's own screen, not from the desktop's.
        if (drawn)
            drawing = Drawing{rightScreen, {{QPointF(100, 100), QPointF(300, 200)}}};
        ScreenGrabber grabber(capture);
        QList<Shot> placed;
        const CaptureResult result =
            QCoro::waitFor(grabber.captureUnderCursor(drawing, [&placed](const Shot &at) { placed.append(at); }));
        QCOMPARE(result.ok(), !grabFails);
        if (grabFails) {
            QVERIFY(placed.isEmpty());
            return;
        }
        // Everything of the finished shot but its picture.
        QCOMPARE(placed.size(), 1);
        // A copy, because the result is const and the picture has to be blanked before the two
        // shots can be compared as a whole. That covers screen, scale, cursor and mark, and shows
        // that the callback's shot has no picture yet.
        Shot finished = *result.shot;
        QVERIFY(!finished.image.isNull());
        finished.image = QImage();
        QCOMPARE(placed[0], finished);
    }

    void cursorIsMarkedWhereThePointerIs()
    {
        FakeScreenCapture capture = twoScreens();
        capture.pointerAt = QPointF(1920 + 300.5, 200.25);
        ScreenGrabber grabber(capture);
        const CaptureResult result = QCoro::waitFor(grabber.captureUnderCursor());
        QVERIFY(result.ok());
        const Shot &shot = *result.shot;
        QCOMPARE(shot.screen, rightScreen);
        // The local cursor keeps its fractions; only the pixel looked at below is rounded down.
        QCOMPARE(shot.cursorLocal, QPointF(300.5, 200.25));
        QVERIFY(!shot.marked);
        // 1512 points wide is under the long side: one picture pixel per point.
        const QPoint centre(300, 200);
        QVERIFY(isRed(shot.image.pixel(centre)));
        // The white ring 7 pixels out, the untouched picture beyond it.
        const QRgb ring = shot.image.pixel(centre.x() + 7, centre.y());
        QVERIFY2(qRed(ring) > 200 && qGreen(ring) > 180 && qBlue(ring) > 180, "white ring at the dot's edge");
        // Twelve pixels out lies beyond dot and ring, so the source colour must show unchanged.
        QCOMPARE(QColor(shot.image.pixel(centre.x() + 12, centre.y())), QColor(Qt::darkCyan));
        // One dot of 14 pixels across, nothing else red.
        const int red = countIf(shot.image, isRed);
        // A full disc 14 pixels across covers about 154 pixels, less what the ring takes at its
        // edge. The bounds allow for smoothing but not for a second dot.
        QVERIFY2(red > 80 && red < 200, qPrintable(QString::number(red)));
    }

    void cursorMarkFollowsTheScale()
    {
        FakeScreenCapture capture = twoScreens();
        capture.pointerAt = QPointF(960, 540);
        ScreenGrabber grabber(capture);
        const CaptureResult result = QCoro::waitFor(grabber.captureUnderCursor());
        QVERIFY(result.ok());
        QCOMPARE(result.shot->cursorLocal, QPointF(960, 540));
        // The point (960, 540) times 1568 / 1920 gives (784, 441), so the dot is painted in
        // picture pixels while cursorLocal above stays in points.
        QVERIFY(isRed(result.shot->image.pixel(784, 441)));
        QVERIFY(!isRed(result.shot->image.pixel(960 - 20, 540)));
    }

    void screenUnderThePointerIsChosen_data()
    {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QPointF>("cursorLocal");
        QTest::newRow("on the left screen") << QPointF(5, 5) << leftScreen.name << QPointF(5, 5);
        // A screen owns its left edge but not its right one: x = 1920 is column 0 of the right
        // screen, while 1919.5 in the next row still belongs to the left.
        QTest::newRow("on the shared edge") << QPointF(1920, 10) << rightScreen.name << QPointF(0, 10);
        QTest::newRow("last column of the left screen")
            << QPointF(1919.5, 10) << leftScreen.name << QPointF(1919.5, 10);
        // Below the shorter right screen: a gap; the main screen is captured, the cursor lies off it.
        QTest::newRow("in the gap between screens") << QPointF(2000, 1000) << leftScreen.name << QPointF(2000, 1000);
    }

    void screenUnderThePointerIsChosen()
    {
        QFETCH(QPointF, pointer);
        QFETCH(QString, screen);
        QFETCH(QPointF, cursorLocal);
        FakeScreenCapture capture = twoScreens();
        // Given in desktop coordinates; the expected cursor is the same point less the origin of
        // the chosen screen. It isn't clamped, so in the gap row it lies beyond the captured
        // screen's width of 1920.
        capture.pointerAt = pointer;
        ScreenGrabber grabber(capture);
        const CaptureResult result = QCoro::waitFor(grabber.captureUnderCursor());
        QVERIFY(result.ok());
        QCOMPARE(result.shot->screen.name, screen);
        QCOMPARE(result.shot->cursorLocal, cursorLocal);
    }

    void drawingIsPaintedInsteadOfTheDot()
    {
        FakeScreenCapture capture = twoScreens();
        capture.pointerAt = QPointF(1920 + 100, 100); // on the right screen; the drawing is on the left one
        Drawing drawing;
        drawing.screen = leftScreen;
        // The second stroke is a single point. It still stretches the box to (1000, 900), though
        // it leaves no paint.
        drawing.strokes = {{QPointF(200, 300), QPointF(600, 300), QPointF(600, 500)}, {QPointF(1000, 900)}};
        ScreenGrabber grabber(capture);
        const CaptureResult result = QCoro::waitFor(grabber.captureUnderCursor(drawing));
        QVERIFY(result.ok());
        const Shot &shot = *result.shot;
        const double scale = 1568.0 / 1920.0;
        QCOMPARE(shot.screen, leftScreen);
        QCOMPARE(shot.cursorLocal, QPointF(600, 600)); // centre of 200…1000 × 300…900, in points
        QVERIFY(shot.marked);
        // The mark is in picture pixels, unlike cursorLocal above: 200 points become about 163.3
        // pixels and 300 become 245.
        QCOMPARE(*shot.marked, QRectF(200 * scale, 300 * scale, 800 * scale, 600 * scale));
        // Both samples lie halfway along a segment, away from the ends: (400, 300) on the
        // horizontal one falls on pixel (327, 245), (600, 400) on the vertical one on (490, 327).
        QVERIFY(isGold(shot.image.pixel(qRound(400 * scale), qRound(300 * scale))));
        QVERIFY(isGold(shot.image.pixel(qRound(600 * scale), qRound(400 * scale))));
        // With a drawing there is no pointer dot at all, neither at the pointer nor at the centre
        // of the box.
        QCOMPARE(countIf(shot.image, isRed), 0);
        // The one-point stroke paints nothing.
        QCOMPARE(QColor(shot.image.pixel(qRound(1000 * scale), qRound(900 * scale))), QColor(Qt::darkCyan));
    }

    void drawingOfSinglePointsStillMarksItsBox()
    {
        FakeScreenCapture capture = twoScreens();
        Drawing drawing;
        drawing.screen = rightScreen;
        // The empty stroke adds nothing to the box, which the two points alone span from (10, 20)
        // to (50, 80). No pointer is set, because the drawing decides the screen.
        drawing.strokes = {{QPointF(10, 20)}, {QPointF(50, 80)}, {}};
        ScreenGrabber grabber(capture);
        const CaptureResult result = QCoro::waitFor(grabber.captureUnderCursor(drawing));
        QVERIFY(result.ok());
        // The right screen isn't scaled, so the box has the same numbers in pixels as in points.
        QCOMPARE(*result.shot->marked, QRectF(10, 20, 40, 60));
        QCOMPARE(result.shot->cursorLocal, QPointF(30, 50));
        QCOMPARE(countIf(result.shot->image, isGold), 0);
    }

    void drawingBounds_data()
    {
        QTest::addColumn<QList<QList<QPointF>>>("strokes");
        QTest::addColumn<QRectF>("bounds");
        QTest::newRow("no strokes") << QList<QList<QPointF>>{} << QRectF();
        QTest::newRow("empty strokes") << QList<QList<QPointF>>{{}, {}} << QRectF();
        // One point gives a box of no size that still keeps its position. QRectF::isNull() is true
        // for it too, and united() skips such rectangles, so joining point boxes with united()
        // would lose the points.
        QTest::newRow("one point") << QList<QList<QPointF>>{{QPointF(7, 9)}} << QRectF(7, 9, 0, 0);
        // The box spans all strokes together, negative coordinates included: x from -2 to 30 and y
        // from 10 to 40 make 32 by 30.
        QTest::newRow("several strokes") << QList<QList<QPointF>>{{QPointF(5, 40), QPointF(30, 10)}, {QPointF(-2, 25)}}
                                         << QRectF(-2, 10, 32, 30);
    }

    void drawingBounds()
    {
        QFETCH(QList<QList<QPointF>>, strokes);
        QFETCH(QRectF, bounds);
        Drawing drawing;
        drawing.strokes = strokes;
        QCOMPARE(drawing.bounds(), bounds);
    }

    void failuresMapToTheirErrors_data()
    {
        // The number selects the case of the switch in the test below, so rows and cases have to
        // change together.
        QTest::addColumn<int>("situation");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("description");
        QTest::newRow("no screen at all")
            << 0 << int(CaptureError::Kind::noScreen) << QStringLiteral("Couldn't find the screen under the cursor.");
        QTest::newRow("screen without a name")
            << 1 << int(CaptureError::Kind::noScreen) << QStringLiteral("Couldn't find the screen under the cursor.");
        QTest::newRow("display not capturable")
            << 2 << int(CaptureError::Kind::noDisplay) << QStringLiteral("Screen capture couldn't see this display.");
        QTest::newRow("window system refuses")
            << 3 << int(CaptureError::Kind::permission)
            << QStringLiteral("Allow Ostrelle OS to capture the screen in your desktop's settings, then relaunch.");
        QTest::newRow("grab fails") << 4 << int(CaptureError::Kind::platform)
                                    << QStringLiteral("The X server refused the screen picture (error 8).");
        QTest::newRow("session cannot capture")
            << 5 << int(CaptureError::Kind::unavailable) << QStringLiteral("No capture in this session.");
    }

    void failuresMapToTheirErrors()
    {
        QFETCH(int, situation);
        QFETCH(int, kind);
        QFETCH(QString, description);
        // Created ahead of the capture, because the log is read back through it at the end.
        TempHome home;
        FakeScreenCapture capture = twoScreens();
        capture.pointerAt = QPointF(10, 10);
        switch (situation) {
        case 0:
            capture.screenList.clear();
            // The main screen has to go as well: it is the one captured when the pointer is on no
            // screen, so an empty list alone would not leave the grabber without a choice.
            capture.primary.reset();
            break;
        case 1:
            capture.screenList[0].name.clear();
            break;
        case 2:
            // The pointer is on the left screen, but only the right one may be captured. The
            // grabber must report that and not switch to the other screen.
            capture.shareable = QStringList{rightScreen.name};
            break;
        case 3:
            // This text is meant for the log only; the user gets the fixed advice about the
            // desktop's settings. The texts in the next two cases, by contrast, become the
            // description word for word.
            capture.refusal = QStringLiteral("cannot open X display :0");
            break;
        case 4:
            capture.grabError = QStringLiteral("The X server refused the screen picture (error 8).");
            break;
        case 5:
            capture.unavailable = QStringLiteral("No capture in this session.");
            break;
        }
        ScreenGrabber grabber(capture);
        const CaptureResult result = QCoro::waitFor(grabber.captureUnderCursor());
        QVERIFY(!result.ok());
        QVERIFY(result.error);
        QCOMPARE(int(result.error->kind), kind);
        QCOMPARE(result.error->description, description);
        // Every situation but the failing grab must end before any pixels are asked for.
        if (situation != 4)
            QVERIFY(capture.grabSizes.isEmpty());
        const QString log = home.logText();
        // The comparison works both ways: the line must be in the log when the window system
        // refuses and must be absent in the other five situations.
        QCOMPARE(log.contains(QStringLiteral(" SCShareableContent failed: cannot open X display :0\n")),
                 situation == 3);
    }
};

VQ_TEST_MAIN(ScreenGrabberTest)
#include "tst_screengrabber.moc"

/*
 * Tests the drawing canvas at three levels: the view that collects strokes from presses and drags,
 * the canvas object that opens a view and hands its strokes to a waiting coroutine, and the panel
 * that shows the view in a real X11 window. Tests of the canvas object start a draw through
 * CanvasRig, feed the view, end the draw and read the shared Outcome once it says finished. The
 * panel tests run only on xcb. Ending a draw closes the view at once, but the coroutine may resume
 * later from the event loop, so its outcome is mostly polled.
 */
#include "CanvasPanel.h"
#include "TestMain.h"

#include "CanvasView.h"
#include "DesignSystem.h"
#include "DrawCanvas.h"
#include "FakeMotionSettings.h"
#include "MemoryDefaults.h"
#include "QmlHarness.h"
#include "StrokePainter.h"
#include "TestScreens.h"
#include "Typography.h"
#include "X11Overlay.h"
#include "X11Tools.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

using Points = QList<QPointF>;
using Strokes = QList<QList<QPointF>>;

namespace {

// Covers x from 1440 to 3359 and y from 0 to 1079, so a pointer at (2000, 500) lies on it. The
// scale of 2.0 lets a test see whether the view is sized in geometry units or in scaled pixels.
const ScreenInfo doubleScaleScreen{u"HDMI-1"_s, QRect(1440, 0, 1920, 1080), 2.0};

// Shared by a test and the coroutine it started, so that either may outlive the other.
struct Outcome
{
    // Needed beside the drawing, because an empty drawing means both "still waiting" and "ended
    // with nothing".
    bool finished = false;
    std::optional<Drawing> drawing;
};

// The outcome is taken by value, so the coroutine's frame holds its own share of it while
// suspended. The canvas is a plain pointer and must live as long as the draw waits.
QCoro::Task<> awaitDrawing(DrawCanvas *canvas, std::shared_ptr<Outcome> outcome)
{
    const std::optional<Drawing> drawing = co_await canvas->draw();
    // The drawing is stored before the flag, so a test that sees finished can read the drawing.
    outcome->drawing = drawing;
    outcome->finished = true;
}

// A canvas on fake screens with the pointer where a test puts it; keeps the waiting draws alive.
struct CanvasRig
{
    explicit CanvasRig(QList<ScreenInfo> screens = {mainScreen}, QPointF pointer = QPointF(200, 200))
    {
        // The lambdas hold copies of the list and the point, since the constructor's parameters
        // are gone by the time a draw calls them.
        canvas.setScreens([screens] { return screens; });
        canvas.setPointer([pointer] { return pointer; });
    }
    // The coroutine runs up to its first wait inside this call, which is why tests can check
    // isOpen() and use view() straight afterwards.
    std::shared_ptr<Outcome> draw()
    {
        auto outcome = std::make_shared<Outcome>();
        tasks.push_back(awaitDrawing(&canvas, outcome));
        return outcome;
    }
    // Declared before the tasks and so destroyed after them: a waiting draw still points at this
    // canvas.
    DrawCanvas canvas;
    std::vector<QCoro::Task<>> tasks;
};

// Gives xdotool whole pixels as text; 419.6 becomes "420".
QString number(double value)
{
    return QString::number(qRound(value));
}

// Gold has clearly more red and green than blue: for the stroke's colour of about (212, 176, 56)
// the differences are 156 and 120. White, grey and black have equal channels and fail both tests.
bool isGoldish(QRgb pixel)
{
    return qRed(pixel) > qBlue(pixel) + 60 && qGreen(pixel) > qBlue(pixel) + 30;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestCanvas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two presses without a drag leave two strokes of one point each, and neither counts as drawn.
    // Handing over nothing ends the draw empty but is not a cancellation, so a caller can tell the
    // two apart.
    void releaseAfterOnlyClickingGivesNothing()
    {
        CanvasRig rig;
        const auto outcome = rig.draw();
        QVERIFY(rig.canvas.isOpen());
        rig.canvas.view()->mouseDown(QPointF(300, 300));
        rig.canvas.view()->mouseDown(QPointF(400, 300));
        rig.canvas.handOver();
        QVERIFY(!rig.canvas.isOpen());
        // Closing is seen at once, but the coroutine may be resumed from the event loop, hence the
        // wait here.
        QTRY_VERIFY(outcome->finished);
        QVERIFY(!outcome->drawing);
        QVERIFY(!rig.canvas.isCancelled());
    }

    void handOverKeepsOnlyDraggedStrokes()
    {
        CanvasRig rig;
        const auto outcome = rig.draw();
        CanvasView *view = rig.canvas.view();
        // A drag without a press before it is ignored.
        view->mouseDragged(QPointF(5, 5));
        view->mouseDown(QPointF(10, 20));
        view->mouseDragged(QPointF(60, 70));
        view->mouseDragged(QPointF(110, 40));
        view->mouseDown(QPointF(700, 700));
        // The click at (700, 700) is a stroke of one point, which strokes() counts and
        // strokeList() leaves out: 2 against 1. The stray drag at (5, 5) started no stroke, or
        // there would be 3.
        QCOMPARE(view->strokes().size(), 2);
        QCOMPARE(view->strokeList().size(), 1);
        // The return value says that the view used the key; Return hands over just as the owner's
        // call does.
        QVERIFY(view->keyDown(Qt::Key_Return));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(outcome->drawing);
        QCOMPARE(outcome->drawing->strokes, Strokes({{QPointF(10, 20), QPointF(60, 70), QPointF(110, 40)}}));
        QCOMPARE(outcome->drawing->screen, mainScreen);
        QVERIFY(!rig.canvas.isCancelled());
    }

    // The last two columns are how often each signal is expected. The first ending wins: Escape
    // followed by a hand-over gives 0 hand-overs and 1 cancellation.
    void endingTwiceDoesNothing_data()
    {
        QTest::addColumn<QList<int>>("keys"); // 0 stands for a hand-over from the owner
        QTest::addColumn<int>("handedOver");
        QTest::addColumn<int>("cancelled");
        QTest::newRow("hand-over after Escape") << QList<int>{Qt::Key_Escape, 0} << 0 << 1;
        QTest::newRow("second hand-over") << QList<int>{0, 0} << 1 << 0;
        QTest::newRow("Escape after Return") << QList<int>{Qt::Key_Return, Qt::Key_Escape} << 1 << 0;
        QTest::newRow("Escape twice") << QList<int>{Qt::Key_Escape, Qt::Key_Escape} << 0 << 1;
        // Neither A nor Space ends the view, so the hand-over after them still counts.
        QTest::newRow("other keys") << QList<int>{Qt::Key_A, Qt::Key_Space, 0} << 1 << 0;
    }
    void endingTwiceDoesNothing()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, handedOver);
        QFETCH(int, cancelled);
        // A view on its own, without a canvas, lets the signals be counted directly; a canvas
        // would close the view after the first one.
        CanvasView view(QSizeF(800, 600));
        int done = 0;
        int cancels = 0;
        QObject::connect(&view, &CanvasView::handedOver, &view, [&done] { ++done; });
        QObject::connect(&view, &CanvasView::cancelled, &view, [&cancels] { ++cancels; });
        view.mouseDown(QPointF(1, 1));
        view.mouseDragged(QPointF(2, 2));
        for (int key : keys) {
            if (key == 0)
                view.handOver();
            else
                view.keyDown(key);
        }
        QCOMPARE(done, handedOver);
        QCOMPARE(cancels, cancelled);
        // Holds for each row, because each contains at least one key or call that ends the view.
        QVERIFY(view.isDone());
    }

    void escapeAndOwnerCancel_data()
    {
        QTest::addColumn<bool>("fromOwner");
        QTest::newRow("Escape in the view") << false;
        QTest::newRow("the owner cancels") << true;
    }
    // Both ways must discard the stroke already dragged and leave isCancelled() true, which is
    // what separates them from handing over nothing.
    void escapeAndOwnerCancel()
    {
        QFETCH(bool, fromOwner);
        CanvasRig rig;
        const auto outcome = rig.draw();
        rig.canvas.view()->mouseDown(QPointF(10, 10));
        rig.canvas.view()->mouseDragged(QPointF(90, 90));
        if (fromOwner) {
            // The owner marks the canvas before ending the draw, so the flag is already set when
            // the waiting coroutine goes on.
            rig.canvas.setCancelled(true);
            rig.canvas.finish(std::nullopt);
        } else {
            QVERIFY(rig.canvas.view()->keyDown(Qt::Key_Escape));
        }
        QVERIFY(!rig.canvas.isOpen());
        QTRY_VERIFY(outcome->finished);
        QVERIFY(!outcome->drawing);
        QVERIFY(rig.canvas.isCancelled());
    }

    void boundsOfTheStrokes_data()
    {
        QTest::addColumn<Strokes>("strokes");
        QTest::addColumn<QRectF>("bounds");
        QTest::newRow("one stroke") << Strokes{{QPointF(10, 20), QPointF(110, 70)}} << QRectF(10, 20, 100, 50);
        // The box spans both strokes: x runs from 5 to 60 and y from 40 to 95, so it starts at (5,
        // 40) and is 55 by 55.
        QTest::newRow("two strokes") << Strokes{{QPointF(50, 50), QPointF(60, 40)}, {QPointF(5, 90), QPointF(30, 95)}}
                                     << QRectF(5, 40, 55, 55);
        QTest::newRow("no strokes") << Strokes{} << QRectF();
        // Strokes that hold no points must not pull the box towards the origin or fail on a
        // missing first point; the result is the same null rectangle as for no strokes.
        QTest::newRow("strokes without points") << Strokes{{}, {}} << QRectF();
    }
    void boundsOfTheStrokes()
    {
        QFETCH(Strokes, strokes);
        QFETCH(QRectF, bounds);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // arguments of the macro.
        QCOMPARE((Drawing{mainScreen, strokes}.bounds()), bounds);
    }

    void opensOnTheScreenUnderThePointer_data()
    {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<ScreenInfo>("expected");
        QTest::newRow("main screen") << QPointF(700, 400) << mainScreen;
        QTest::newRow("second screen") << QPointF(2000, 500) << doubleScaleScreen;
        // This point is on neither screen, and the canvas falls back to the main one instead of
        // refusing to open.
        QTest::newRow("no screen under the pointer") << QPointF(-50, 5000) << mainScreen;
    }
    void opensOnTheScreenUnderThePointer()
    {
        QFETCH(QPointF, pointer);
        QFETCH(ScreenInfo, expected);
        CanvasRig rig({mainScreen, doubleScaleScreen}, pointer);
        const auto outcome = rig.draw();
        QCOMPARE(rig.canvas.screen(), std::optional<ScreenInfo>(expected));
        // The view takes the size of the screen's geometry, without its scale: 1920 by 1080 on the
        // second screen, not 3840 by 2160.
        QCOMPARE(rig.canvas.view()->size(), QSizeF(expected.geometry.size()));
        rig.canvas.view()->mouseDown(QPointF(10, 10));
        rig.canvas.view()->mouseDragged(QPointF(20, 30));
        rig.canvas.handOver();
        QTRY_VERIFY(outcome->finished);
        QVERIFY(outcome->drawing);
        QCOMPARE(outcome->drawing->screen, expected);
    }

    // With no screen to open on, the draw ends without suspending, so the outcome is checked
    // without running the event loop.
    void withoutScreensGivesNothingAtOnce()
    {
        CanvasRig rig(QList<ScreenInfo>{});
        // Connected before the draw, so that even a canvas that opened and closed again at once
        // would be counted.
        QSignalSpy opened(&rig.canvas, &DrawCanvas::openChanged);
        const auto outcome = rig.draw();
        QVERIFY(outcome->finished);
        QVERIFY(!outcome->drawing);
        QVERIFY(!rig.canvas.isOpen());
        QCOMPARE(opened.count(), 0);
    }

    // A new draw takes the canvas over. The first one ends empty although it holds a proper
    // stroke, and it does not count as cancelled.
    void secondDrawClosesTheFirst()
    {
        CanvasRig rig;
        const auto first = rig.draw();
        // Guarded, because the second draw disposes of this view while the test still refers to
        // it.
        QPointer<CanvasView> firstView = rig.canvas.view();
        firstView->mouseDown(QPointF(1, 1));
        firstView->mouseDragged(QPointF(50, 50));
        const auto second = rig.draw();
        QVERIFY(rig.canvas.isOpen());
        QVERIFY(rig.canvas.view() != firstView);
        QTRY_VERIFY(first->finished);
        QVERIFY(!first->drawing);
        QVERIFY(!second->finished);
        QVERIFY(!rig.canvas.isCancelled());
        // The first view is gone, and nothing it does reaches the second draw.
        QTRY_VERIFY(!firstView);
        rig.canvas.view()->mouseDown(QPointF(5, 5));
        rig.canvas.view()->mouseDragged(QPointF(9, 9));
        rig.canvas.handOver();
        QTRY_VERIFY(second->finished);
        QVERIFY(second->drawing);
        QCOMPARE(second->drawing->strokes, Strokes({{QPointF(5, 5), QPointF(9, 9)}}));
    }

    void hintPillStaysCentred_data()
    {
        QTest::addColumn<QSizeF>("text");
        QTest::addColumn<double>("viewWidth");
        QTest::newRow("short") << QSizeF(40, 17) << 1440.0;
        QTest::newRow("the hint") << QSizeF(611, 18) << 1440.0;
        // The pill is 2032 wide in a view of 1440, so it starts at x = -296 and runs over both
        // edges equally instead of being clamped to the left.
        QTest::newRow("wider than the screen") << QSizeF(2000, 18) << 1440.0;
        QTest::newRow("odd width") << QSizeF(333.5, 19) << 1919.0;
    }
    // The pill adds 32 to the text's width and 14 to its height. A text of 40 by 17 gives 72 by
    // 31, which at a view width of 1440 starts at x = 684.
    void hintPillStaysCentred()
    {
        QFETCH(QSizeF, text);
        QFETCH(double, viewWidth);
        const QRectF pill = CanvasView::hintPill(text, viewWidth);
        QCOMPARE(pill.center().x(), viewWidth / 2);
        QCOMPARE(pill.top(), 36.0);
        QCOMPARE(pill.size(), text + QSizeF(32, 14));
    }

    void viewDrawsDimmingPillAndStrokes()
    {
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design(defaults, motion);
        CanvasView view(QSizeF(1100, 500));
        view.mouseDown(QPointF(100, 200));
        view.mouseDragged(QPointF(300, 200));
        view.mouseDragged(QPointF(300, 400));
        view.mouseDown(QPointF(600, 150));
        view.mouseDragged(QPointF(700, 300));
        view.mouseDown(QPointF(500, 450)); // a click: not drawn

        // Declared after the view, so it is destroyed first: the loaded QML refers to the view and
        // must not outlive it.
        QmlHarness harness;
        QObject *root = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Look/CanvasView.qml"_s),
                                     {{u"view"_s, QVariant::fromValue(&view)}, {u"width"_s, 1100}, {u"height"_s, 500}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        auto *strokes = harness.find<StrokePainter>(u"strokes"_s);
        QVERIFY(strokes);
        // The third press never became a drag, so the painter is given two strokes.
        QCOMPARE(strokes->strokes().size(), 2);
        QCOMPARE(strokes->gold(), QColor::fromRgbF(0.83f, 0.69f, 0.22f));
        QQuickItem *pill = harness.item(u"hintPill"_s);
        QQuickItem *text = harness.item(u"hintText"_s);
        QCOMPARE(text->property("text").toString(), CanvasView::hint());
        QCOMPARE(pill->x() + pill->width() / 2, 550.0);
        QCOMPARE(pill->y(), 36.0);
        // Repeats in QML the padding that hintPill() adds, so the two must be changed together.
        QCOMPARE(pill->width(), text->implicitWidth() + 32);
        QCOMPARE(pill->property("radius").toDouble(), pill->height() / 2);
        QCOMPARE(Typography::pixelSize(text->property("font").value<QFont>()), 14.0);

        // New strokes show as they are drawn.
        view.mouseDown(QPointF(50, 450));
        view.mouseDragged(QPointF(150, 470));
        // Nothing is passed on by hand: the painter's strokes follow the view by themselves.
        QCOMPARE(strokes->strokes().size(), 3);

        const QImage image = harness.snapshot(u"canvas-view.png"_s);
        QVERIFY(!image.isNull());
        // The picture may have more pixels than the view has units. At a ratio of 2, at(200, 200)
        // reads pixel (400, 400).
        const qreal scale = image.width() / 1100.0;
        const auto at = [&image, scale](double x, double y) {
            return image.pixel(QPoint(int(x * scale), int(y * scale)));
        };
        // The stroke in gold, its corner included, and the straight segment of the second stroke.
        QVERIFY(isGoldish(at(200, 200)));
        QVERIFY(isGoldish(at(300, 300)));
        // This is the midpoint between (600, 150) and (700, 300).
        QVERIFY(isGoldish(at(650, 225)));
        // The glow: gold beside the stroke, fading out to the dimmed screen.
        const QRgb near = at(200, 200 + CanvasView::lineWidth / 2 + 3);
        // Taken 100 above the stroke, out of its glow, as the colour that the later samples are
        // measured against.
        const QRgb background = at(200, 100);
        // Gold has little blue, so the glow shows as a drop in blue against the neutral
        // background.
        QVERIFY(qBlue(near) < qBlue(background) - 30);
        QVERIFY(qRed(near) > qBlue(near) + 30);
        QCOMPARE(at(200, 200 + CanvasView::lineWidth / 2 + CanvasView::glowRadius + 3), background);
        // The screen dimmed by black at 0.12 (the harness's window is white), the click not drawn.
        QVERIFY(qAbs(qRed(background) - 224) <= 2);
        QCOMPARE(at(500, 450), background);
        // The pill darker still, beside its text.
        QVERIFY(qRed(at(pill->x() + 6, pill->y() + pill->height() / 2)) < 110);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // Follows one window from the opening of the canvas to its removal on a display without a
    // compositor, where the window's shape has to stand in for transparency.
    void panelFollowsTheCanvasOnTheScreen()
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("needs an X11 display");
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design(defaults, motion);
        QmlHarness harness;
        DrawCanvas canvas; // the window system's own screens and pointer
        CanvasPanel panel(harness.engine(), canvas);
        // The mask and pointer checks below hold only without a compositor, so this is settled
        // first.
        QVERIFY(!panel.composited());
        QVERIFY(!panel.window());

        // The halo's panel, of a higher level, is already up when the canvas opens.
        QWindow halo;
        halo.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        halo.setGeometry(100, 100, 96, 96);
        halo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&halo));
        // Set before the draw, since the panel has no window yet and must apply the order when it
        // makes one.
        panel.keepBelow(&halo);

        std::vector<QCoro::Task<>> tasks;
        auto outcome = std::make_shared<Outcome>();
        tasks.push_back(awaitDrawing(&canvas, outcome));
        QPointer<QQuickWindow> window = panel.window();
        QVERIFY(window);
        QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE(canvas.screen()->geometry, screen->geometry());
        QCOMPARE(window->geometry(), screen->geometry());
        QCOMPARE(window->title(), u"Draw"_s);
        QCOMPARE(window->cursor().shape(), Qt::CrossCursor);
        // The window must take keys and clicks, unlike the halo above it: Escape, Return and the
        // strokes arrive here.
        QVERIFY(!(window->flags() & Qt::WindowDoesNotAcceptFocus));
        QVERIFY(!(window->flags() & Qt::WindowTransparentForInput));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(window->isActive());
        QTRY_VERIFY(panel.holdsPointer());

        // Stacked below the halo: the root's children are listed from the bottom up.
        const QWindowList order = stacking();
        // indexOf() gives -1 for a window that is not listed, which would pass the next
        // comparison, so its presence is checked first.
        QVERIFY(order.indexOf(window) >= 0);
        QVERIFY(order.indexOf(window) < order.indexOf(&halo));

        // Without a compositor only the pill takes part in the screen until something is drawn.
        QQuickItem *pill = window->findChild<QQuickItem *>(u"hintPill"_s);
        QVERIFY(pill);
        // The mask is in window coordinates, so the pill's box is mapped into the scene before it
        // is compared.
        const QRectF pillBox = pill->mapRectToScene(QRectF(0, 0, pill->width(), pill->height()));
        QVERIFY(window->mask().contains(pillBox.center().toPoint()));
        QVERIFY(!window->mask().contains(pillBox.topLeft().toPoint())); // its rounded corner
        QVERIFY(!window->mask().contains(QPoint(300, 400)));

        canvas.handOver();
        QVERIFY(!panel.window());
        // The panel lets go of the window at once, but the object itself goes later, from the
        // event loop.
        QTRY_VERIFY(!window);
        QTRY_VERIFY(outcome->finished);
        QVERIFY(!outcome->drawing);
    }

    void panelTakesDragsAndKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("Escape cancels") << u"Escape"_s << false;
        QTest::newRow("Return hands over") << u"Return"_s << true;
    }
    void panelTakesDragsAndKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, handedOver);
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("needs an X11 display");
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design(defaults, motion);
        QmlHarness harness;
        DrawCanvas canvas;
        CanvasPanel panel(harness.engine(), canvas);
        std::vector<QCoro::Task<>> tasks;
        auto outcome = std::make_shared<Outcome>();
        tasks.push_back(awaitDrawing(&canvas, outcome));
        QPointer<QQuickWindow> window = panel.window();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(window->isActive());
        // Outside its mask the window gets no clicks of its own. The press below must therefore
        // wait until the panel holds the pointer.
        QTRY_VERIFY(panel.holdsPointer());
        // Strokes are relative to the view, while xdotool moves the pointer in display
        // coordinates.
        const QPoint origin = window->geometry().topLeft();

        // The press lands where nothing is drawn yet: outside the window's visible pieces.
        const QList<QPointF> path{QPointF(300, 300), QPointF(420, 330), QPointF(500, 420)};
        QVERIFY(xdotool({u"mousemove"_s, number(origin.x() + path[0].x()), number(origin.y() + path[0].y())}));
        QVERIFY(xdotool({u"mousedown"_s, u"1"_s}));
        // Events sent by xdotool arrive through the display server some time after it returns.
        QTRY_COMPARE(canvas.view()->strokes().size(), 1);
        for (qsizetype i = 1; i < path.size(); ++i) {
            QVERIFY(xdotool({u"mousemove"_s, number(origin.x() + path[i].x()), number(origin.y() + path[i].y())}));
            // Each move is awaited before the next, as moves in quick succession can be merged and
            // a point lost. After move 1 the stroke has 2 points.
            QTRY_COMPARE(canvas.view()->strokes().value(0).size(), i + 1);
        }
        QVERIFY(xdotool({u"mouseup"_s, u"1"_s}));
        QCOMPARE(canvas.view()->strokes(), Strokes({path}));
        // The stroke now takes part in the screen, along its segments.
        QVERIFY(window->mask().contains(QPoint(360, 315)));
        QVERIFY(window->mask().contains(QPoint(500, 420)));
        QVERIFY(!window->mask().contains(QPoint(360, 360)));

        QVERIFY(xdotool({u"key"_s, key}));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(!panel.window());
        QTRY_VERIFY(!window);
        QCOMPARE(canvas.isCancelled(), !handedOver);
        QCOMPARE(bool(outcome->drawing), handedOver);
        if (handedOver) {
            QCOMPARE(outcome->drawing->strokes, Strokes({path}));
            // x runs from 300 to 500 and y from 300 to 420.
            QCOMPARE(outcome->drawing->bounds(), QRectF(300, 300, 200, 120));
        }
    }

    void panelWithCompositorIsSeeThroughEverywhere()
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("needs an X11 display");
        QProcess compositor;
        compositor.start(u"xcompmgr"_s, {});
        if (!compositor.waitForStarted(5000))
            QSKIP("xcompmgr is not installed");
        // Declared before the panel, so it runs after the window is gone, and also when a failed
        // check leaves the test early. A compositor left running would change the tests that
        // follow.
        const auto stop = qScopeGuard([&compositor] {
            compositor.terminate();
            compositor.waitForFinished(5000);
        });
        // A started process is not yet a running compositor, and the panel must find one when it
        // is built.
        QTRY_VERIFY(X11Overlay::compositorRunning());
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design(defaults, motion);
        QmlHarness harness;
        DrawCanvas canvas;
        CanvasPanel panel(harness.engine(), canvas);
        QVERIFY(panel.composited());
        std::vector<QCoro::Task<>> tasks;
        auto outcome = std::make_shared<Outcome>();
        tasks.push_back(awaitDrawing(&canvas, outcome));
        QPointer<QQuickWindow> window = panel.window();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(window->isActive());
        // The whole screen takes part, dimmed through the window's alpha channel; the pointer is not held.
        QVERIFY(window->mask().isEmpty());
        QCOMPARE(window->color(), QColor(Qt::transparent));
        // A depth of 32 bits leaves 8 for alpha; at 24 there would be nothing for a compositor to
        // blend with.
        QCOMPARE(depthOf(*window), 32);
        QVERIFY(!panel.holdsPointer());

        const QPoint origin = window->geometry().topLeft();
        QVERIFY(xdotool({u"mousemove"_s, number(origin.x() + 200), number(origin.y() + 600)}));
        QVERIFY(xdotool({u"mousedown"_s, u"1"_s}));
        QTRY_COMPARE(canvas.view()->strokes().size(), 1);
        QVERIFY(xdotool({u"mousemove"_s, number(origin.x() + 260), number(origin.y() + 640)}));
        QTRY_COMPARE(canvas.view()->strokes().value(0).size(), 2);
        QVERIFY(xdotool({u"mouseup"_s, u"1"_s}));
        // A stroke leaves the mask empty here, whereas without a compositor it adds its own shape.
        QVERIFY(window->mask().isEmpty());
        QVERIFY(xdotool({u"key"_s, u"Return"_s}));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(outcome->drawing);
        QCOMPARE(outcome->drawing->strokes, Strokes({{QPointF(200, 600), QPointF(260, 640)}}));
    }

private:
    // Our top-level windows in their stacking order on the display, from the bottom up.
    static QWindowList stacking();
    // The colour depth of a window on the display.
    static int depthOf(QWindow &window);
};

QWindowList TestCanvas::stacking()
{
    // Without a window manager our windows are the root window's children, which X lists from the bottom up.
    QWindowList order;
    // Filled in by xcb_connect with the number of the display's default screen, which picks the
    // root window below.
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    // xcb_connect returns a connection object even on failure, and that too has to be released.
    // The empty list then fails the caller's check for its window.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return order;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen; ++i)
        xcb_screen_next(&screens);
    // The reply is allocated with malloc and belongs to the caller, so it is released with free.
    // It is null if the request failed.
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, screens.data->root), nullptr), &std::free);
    if (tree) {
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            for (QWindow *window : QGuiApplication::topLevelWindows()) {
                // Visibility is tested first because winId() would create a native window for one
                // that has none yet.
                if (window->isVisible() && window->winId() == children[i])
                    order.append(window);
            }
        }
    }
    xcb_disconnect(connection);
    return order;
}

// Asks the display server itself for the depth instead of relying on the format that Qt requested.
// A failure gives 0, which no expected depth matches.
int TestCanvas::depthOf(QWindow &window)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    int depth = 0;
    if (!xcb_connection_has_error(connection)) {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, xcb_window_t(window.winId())), nullptr),
            &std::free);
        if (geometry)
            depth = geometry->depth;
    }
    xcb_disconnect(connection);
    return depth;
}

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included below.
VQ_TEST_MAIN(TestCanvas)
#include "tst_canvas.moc"

#include "OverlayWindows.h"
#include "TestMain.h"

#include "CursorHalo.h"
#include "DesignSystem.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "HaloPanel.h"
#include "MemoryDefaults.h"
#include "OverlayController.h"
#include "QmlHarness.h"
#include "X11Overlay.h"

#include <QCursor>
#include <QQuickItem>
#include <QTest>

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The look's panels over one 1440 x 900 screen, on the fake clock.
struct OverlayWindowsRig
{
    FakeClock clock;
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design{defaults, motion};
    const ScreenInfo screen{u"DP-1"_s, QRect(0, 0, 1440, 900), 1.0};
    OverlayController overlay{clock};
    CursorHalo halo{clock};
    QmlHarness harness;
    OverlayWindows windows{harness.engine(), overlay, halo};

    OverlayWindowsRig()
    {
        overlay.setScreens([screen = screen] { return QList<ScreenInfo>{screen}; });
    }

    // An answer from (100, 100) pointing at target, with its bubble when asked, shown until the glide ends.
    void show(QPointF target, bool bubble)
    {
        overlay.prepare(screen);
        Answer answer;
        answer.who = u"Vellmora"_s;
        answer.cursor = QPointF(100, 100);
        answer.target = target;
        answer.label = u"Save"_s;
        answer.speech = u"Press Save."_s;
        overlay.showAnswer(answer);
        if (bubble)
            overlay.showBubble(answer);
        clock.advance(8s);
    }
};

} // namespace

// The look's panels on a real X11 display without a compositing manager (the test runner's virtual display).
class TestOverlayWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void uncompositedLayerLeavesTheTargetVisible()
    {
        OverlayWindowsRig rig;
        QVERIFY(!rig.windows.composited());
        OverlayWindows &windows = rig.windows;
        QmlHarness &harness = rig.harness;
        rig.show(QPointF(900, 500), false);

        QQuickItem *root = windows.layer()->contentItem()->childItems().value(0);
        QVERIFY(root);
        QQuickItem *ring = root->findChild<QQuickItem *>(u"pointerRing"_s);
        QQuickItem *label = root->findChild<QQuickItem *>(u"ringLabel"_s);
        QVERIFY(ring && ring->isVisible());
        QVERIFY(label && label->isVisible());
        const QRegion mask = windows.layer()->mask();
        // The text the ring points at stays in sight; the ring's stroke and its label are drawn.
        QVERIFY(!mask.contains(QPoint(900, 500)));
        QVERIFY(!mask.contains(QPoint(908, 494)));
        QVERIFY(mask.contains(QPoint(900 - 21, 500)));
        QVERIFY(mask.contains(QPoint(900, 500 - 24)));
        QVERIFY(mask.contains(label->mapRectToScene(QRectF(0, 0, label->width(), label->height())).center().toPoint()));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // An answer may point anywhere at all: the layer and the bubble still come up, the ring shows only on the
    // screen, and the layer's shape never reaches beyond the layer.
    void answersPointingAnywhereBringUpThePanels_data()
    {
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<bool>("ring");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("inside") << QPointF(900, 500) << true;
        QTest::newRow("bottom-right corner") << QPointF(1440, 900) << true;
        QTest::newRow("top-left corner") << QPointF(0, 0) << true;
        QTest::newRow("just outside") << QPointF(1440.5, 500) << false;
        QTest::newRow("+3e9") << QPointF(3e9, 3e9) << false;
        QTest::newRow("-3e9") << QPointF(-3e9, 500) << false;
        QTest::newRow("+1e308") << QPointF(1e308, 1e308) << false;
        QTest::newRow("-1e308") << QPointF(-1e308, -1e308) << false;
        QTest::newRow("NaN") << QPointF(nan, nan) << false;
        QTest::newRow("infinite") << QPointF(inf, -inf) << false;
    }
    void answersPointingAnywhereBringUpThePanels()
    {
        QFETCH(QPointF, target);
        QFETCH(bool, ring);
        OverlayWindowsRig rig;
        QVERIFY(!rig.windows.composited());
        OverlayWindows &windows = rig.windows;
        QmlHarness &harness = rig.harness;
        rig.show(target, true);

        QTRY_VERIFY(windows.layer()->isExposed());
        QTRY_VERIFY(windows.bubble()->isExposed());
        QQuickItem *root = windows.layer()->contentItem()->childItems().value(0);
        QVERIFY(root);
        QQuickItem *pointer = root->findChild<QQuickItem *>(u"pointerRing"_s);
        QVERIFY(pointer);
        QCOMPARE(pointer->isVisible(), ring);
        const QRegion mask = windows.layer()->mask();
        QVERIFY(!mask.isEmpty());
        QVERIFY2(QRect(QPoint(0, 0), windows.layer()->size()).contains(mask.boundingRect()),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(mask.boundingRect().x())
                                .arg(mask.boundingRect().y())
                                .arg(mask.boundingRect().width())
                                .arg(mask.boundingRect().height())));
        if (ring)
            QVERIFY(mask.intersects(QRect(target.toPoint() - QPoint(30, 30), QSize(60, 60))));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The ring's cut anywhere: on the layer it is the band and the label, cut to the layer; off it, nothing.
    void haloWarmsDrawingItsContentAndComesBackAsItWas_data()
    {
        QTest::addColumn<bool>("shownMeanwhile");
        QTest::newRow("left alone") << false;
        QTest::newRow("a look shows it meanwhile") << true;
    }
    void haloWarmsDrawingItsContentAndComesBackAsItWas()
    {
        QFETCH(bool, shownMeanwhile);
        OverlayWindowsRig rig;
        QQuickWindow &window = *rig.windows.halo();
        QQuickItem *root = window.contentItem()->childItems().value(0);
        QVERIFY(root);
        QCOMPARE(root->opacity(), 0.0);
        // What the warm-up's frame drew: a halo drawn fully transparent prepares none of its drawing.
        std::optional<double> drawnOpacity;
        connect(
            &window, &QQuickWindow::afterRendering, this,
            [&] { drawnOpacity = drawnOpacity.value_or(root->opacity()); }, Qt::DirectConnection);
        bool done = false;
        rig.windows.warmHalo([&done] { done = true; });
        if (shownMeanwhile)
            rig.halo.show(CursorHalo::Mode::Listening);
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        QVERIFY(drawnOpacity);
        QCOMPARE(*drawnOpacity, 1.0);
        if (shownMeanwhile) {
            // The look's halo stays on screen and in sight.
            QVERIFY(window.isVisible());
            QVERIFY(root->opacity() > 0);
        } else {
            QVERIFY(!window.isVisible());
            QCOMPARE(root->opacity(), 0.0);
            QCOMPARE(root->scale(), 0.6);
            // Its next appearance still grows in from there.
            rig.halo.show(CursorHalo::Mode::Listening);
            QTRY_COMPARE_WITH_TIMEOUT(root->opacity(), 1.0, 5000);
        }
    }

    // Another owner's halo (Rudiz Ov's companion) gets a panel of its own, made at the halo's first showing: 96
    // points square at the pointer, cut to the halo's disc, following the pointer, off the screen once faded; where
    // no panel can be placed the halo keeps its state only.
    void anotherOwnersHaloHasAPanelOfItsOwn()
    {
        OverlayWindowsRig rig;
        CursorHalo companion(rig.clock);
        QCursor::setPos(400, 300);
        OverlayHaloPanels panels(rig.harness.engine(), true);
        std::unique_ptr<QObject> made = panels.panelFor(companion);
        auto *panel = qobject_cast<HaloPanel *>(made.get());
        QVERIFY(panel);
        QVERIFY(!panel->hasWindow());

        companion.show(CursorHalo::Mode::Companion);
        QVERIFY(panel->hasWindow());
        QQuickWindow &window = panel->window();
        QVERIFY(window.isVisible());
        QCOMPARE(window.title(), u"Halo"_s);
        QVERIFY(window.flags().testFlag(Qt::WindowTransparentForInput));
        QCOMPARE(window.size(), QSize(96, 96));
        QTRY_COMPARE(QCursor::pos(), QPoint(400, 300));
        QCOMPARE(window.position(), QPoint(400 - 48, 300 - 48));
        QCOMPARE(window.mask(), QRegion(18, 18, 60, 60, QRegion::Ellipse));
        QCursor::setPos(700, 500);
        QTRY_COMPARE(QCursor::pos(), QPoint(700, 500));
        rig.clock.advance(std::chrono::milliseconds(CursorHalo::followIntervalMs));
        QCOMPARE(window.position(), QPoint(700 - 48, 500 - 48));
        // The look's own halo is not touched.
        QVERIFY(!rig.windows.halo()->isVisible());

        companion.hide();
        QVERIFY(window.isVisible());
        rig.clock.advance(220ms);
        QVERIFY(!window.isVisible());

        CursorHalo undrawn(rig.clock);
        OverlayHaloPanels nowhere(rig.harness.engine(), false);
        std::unique_ptr<QObject> none = nowhere.panelFor(undrawn);
        undrawn.show(CursorHalo::Mode::Companion);
        QVERIFY(!qobject_cast<HaloPanel *>(none.get()));
        QVERIFY(undrawn.panelShown());
    }

    void ringCutStaysOnTheLayer_data()
    {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QRectF>("label");
        QTest::addColumn<bool>("empty");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("inside") << QPointF(700, 400) << QRectF(670, 430, 60, 20) << false;
        QTest::newRow("on the corner") << QPointF(1440, 900) << QRectF(1410, 930, 60, 20) << false;
        QTest::newRow("far off, label too") << QPointF(3e9, 3e9) << QRectF(3e9, 3e9 + 30, 60, 20) << true;
        QTest::newRow("far off the other way") << QPointF(-1e308, -1e308) << QRectF(-1e308, 0, 60, 20) << true;
        QTest::newRow("huge label") << QPointF(-3e9, 400) << QRectF(-3e9, 400, 6e9, 1e308) << false;
        QTest::newRow("not a number") << QPointF(nan, 400) << QRectF(nan, nan, 60, 20) << true;
    }
    void ringCutStaysOnTheLayer()
    {
        QFETCH(QPointF, centre);
        QFETCH(QRectF, label);
        QFETCH(bool, empty);
        const QRect layer(0, 0, 1440, 900);
        const QRegion cut = OverlayWindows::ringCut(centre, label, layer);
        QCOMPARE(cut.isEmpty(), empty);
        QVERIFY(layer.contains(cut.boundingRect()) || cut.isEmpty());
    }

    // What X can carry: whole pixels covering the rectangle, within the bounds and X's 16-bit range.
    void rectanglesForXAreClipped_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QRect>("within");
        QTest::addColumn<QRect>("clipped");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const QRect screen(0, 0, 1440, 900);
        QTest::newRow("inside, whole pixels covering it")
            << QRectF(10.5, 20.25, 30, 40) << screen << QRect(QPoint(10, 20), QPoint(40, 60));
        QTest::newRow("across the corner")
            << QRectF(1400, 880, 100, 100) << screen << QRect(QPoint(1400, 880), QPoint(1439, 899));
        QTest::newRow("off the screen") << QRectF(1441, 0, 10, 10) << screen << QRect();
        QTest::newRow("3e9 away") << QRectF(3e9, 3e9, 10, 10) << screen << QRect();
        QTest::newRow("covering everything") << QRectF(-1e308, -1e308, 1.5e308, 1.5e308) << screen << screen;
        QTest::newRow("infinitely wide") << QRectF(0, 0, inf, 10) << screen << QRect();
        QTest::newRow("NaN") << QRectF(nan, 0, 10, 10) << screen << QRect();
        QTest::newRow("beyond X's range") << QRectF(-1e9, 30000, 2e9, 10000) << QRect(-100000, -100000, 200000, 200000)
                                          << QRect(QPoint(-32768, 30000), QPoint(32767, 32767));
    }
    void rectanglesForXAreClipped()
    {
        QFETCH(QRectF, rect);
        QFETCH(QRect, within);
        QFETCH(QRect, clipped);
        QCOMPARE(X11Overlay::clipped(rect, within), clipped);
    }
};

VQ_TEST_MAIN(TestOverlayWindows)
#include "tst_overlaywindows.moc"

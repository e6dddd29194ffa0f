#include "OverlayWindows.h"

#include "CursorHalo.h"
#include "DesignSystem.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "MemoryDefaults.h"
#include "OverlayController.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The look's panels on a real X11 display without a compositing manager (the test runner's virtual display).
class TestOverlayWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void uncompositedLayerLeavesTheTargetVisible()
    {
        FakeClock clock;
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design(defaults, motion);
        const ScreenInfo screen{u"DP-1"_s, QRect(0, 0, 1440, 900), 1.0};
        OverlayController overlay(clock);
        overlay.setScreens([screen] { return QList<ScreenInfo>{screen}; });
        CursorHalo halo(clock);
        QmlHarness harness;
        OverlayWindows windows(harness.engine(), overlay, halo);
        QVERIFY(!windows.composited());

        overlay.prepare(screen);
        Answer answer;
        answer.who = u"Vellmora"_s;
        answer.cursor = QPointF(100, 100);
        answer.target = QPointF(900, 500);
        answer.label = u"Save"_s;
        answer.speech = u"Press Save."_s;
        overlay.showAnswer(answer);
        clock.advance(8s);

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
};

QTEST_MAIN(TestOverlayWindows)
#include "tst_overlaywindows.moc"

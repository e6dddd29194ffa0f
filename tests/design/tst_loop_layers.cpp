#include "DesignSystem.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "LayerLoopView.h"
#include "LoopLayerView.h"
#include "LoopTiming.h"
#include "MotionState.h"
#include "MemoryDefaults.h"
#include "OutlineLightView.h"
#include "RimSweepView.h"
#include "TestMain.h"

#include "QmlHarness.h"

#include <QAnimationDriver>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <set>

using namespace Qt::StringLiterals;

// The layer loops under the motion policy: when they run, at which speed, and that every start
// begins from the first keyframe.
class TstLoopLayers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void runDecision_data();
    void runDecision();
    void notInAWindowNeverRuns();
    void runsInAShownWindowAndStopsWhenHidden();
    void reduceMotionAndStillStopAtRest();
    void lowPowerRestartsAtSixTenths();
    void delayHoldsTheFirstPose();
    void timingChanges();
    void nothingToMovePlaysNothing();
    void rimRestartsOnlyForDuration();
    void outlineLightDash();
    void frameRate_data();
    void frameRate();
    void loopPointsPerSecond_data();
    void loopPointsPerSecond();
    void loopsDrawOnTheSharedGridAtTheirRate();
    void loopsLeaveTheAnimationClockAlone();

private:
    // From here the loops' time moves only when the test moves the clock.
    void stepTime();
    QQuickItem *load(const QByteArray &body);
    template <typename T> T *view() { return m_harness->find<T>(QStringLiteral("loop")); }

    FakeClock m_clock;
    std::unique_ptr<MemoryDefaults> m_defaults;
    std::unique_ptr<FakeMotionSettings> m_motion;
    std::unique_ptr<DesignSystem> m_design;
    std::unique_ptr<QmlHarness> m_harness;
};

void TstLoopLayers::init()
{
    m_defaults = std::make_unique<MemoryDefaults>();
    m_motion = std::make_unique<FakeMotionSettings>();
    m_design = std::make_unique<DesignSystem>(*m_defaults, *m_motion);
    m_harness = std::make_unique<QmlHarness>();
}

void TstLoopLayers::cleanup()
{
    m_harness.reset();
    m_design.reset();
    m_motion.reset();
    m_defaults.reset();
}

void TstLoopLayers::stepTime()
{
    m_design.reset();
    m_design = std::make_unique<DesignSystem>(*m_defaults, *m_motion, m_clock);
}

QQuickItem *TstLoopLayers::load(const QByteArray &body)
{
    const QByteArray qml =
        "import VellmoraQuibra.Design\nimport QtQuick\nItem { width: 120; height: 40\n" + body + "\n}";
    auto *root = qobject_cast<QQuickItem *>(m_harness->loadText(qml));
    if (!root)
        qWarning("%s", qPrintable(m_harness->warningText()));
    if (root && !QTest::qWaitFor([this] { return m_harness->window()->isExposed(); }, 5000))
        return nullptr;
    return root;
}

void TstLoopLayers::runDecision_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("reduceMotion");
    QTest::addColumn<bool>("lowPower");
    QTest::addColumn<bool>("still");
    QTest::addColumn<float>("speed");
    QTest::newRow("runs") << true << true << false << false << false << 1.0f;
    QTest::newRow("low power") << true << true << false << true << false << 0.6f;
    QTest::newRow("disabled") << false << true << false << false << false << 0.0f;
    QTest::newRow("hidden") << true << false << false << false << false << 0.0f;
    QTest::newRow("reduce motion") << true << true << true << true << false << 0.0f;
    QTest::newRow("drawn still") << true << true << false << false << true << 0.0f;
}

void TstLoopLayers::runDecision()
{
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(bool, reduceMotion);
    QFETCH(bool, lowPower);
    QFETCH(bool, still);
    QFETCH(float, speed);
    const auto decided = LoopLayerView::runSpeed(enabled, visible, reduceMotion, lowPower, still);
    QCOMPARE(decided.value_or(0.0f), speed);
}

void TstLoopLayers::notInAWindowNeverRuns()
{
    QQmlComponent component(&m_harness->engine());
    component.setData("import VellmoraQuibra.Design\nRimSweepView { width: 100; height: 30 }", QUrl());
    std::unique_ptr<QObject> rim(component.create());
    auto *view = qobject_cast<RimSweepView *>(rim.get());
    QVERIFY(view);
    // The same view in a shown window starts and turns: by then the one outside any window had every chance to.
    QVERIFY(load("RimSweepView { objectName: 'loop'; anchors.fill: parent }"));
    auto *shown = this->view<RimSweepView>();
    QTRY_VERIFY(shown->running());
    QTRY_VERIFY(shown->angle() < 0);
    QVERIFY(!view->windowShown());
    QVERIFY(!view->running());
    QCOMPARE(view->angle(), 0.0);
}

void TstLoopLayers::runsInAShownWindowAndStopsWhenHidden()
{
    QVERIFY(load("RimSweepView { objectName: 'loop'; anchors.fill: parent; duration: 4 }"));
    auto *rim = view<RimSweepView>();
    QTRY_VERIFY(rim->running());
    QCOMPARE(rim->runningSpeed(), 1.0);
    QCOMPARE(rim->period(), 4000);
    QTRY_VERIFY(rim->angle() < 0);

    m_harness->window()->hide();
    QTRY_VERIFY(!rim->running());
    QCOMPARE(rim->angle(), 0.0); // back at its start angle

    m_harness->window()->show();
    QTRY_VERIFY(rim->running());
    QVERIFY(rim->angle() > -30); // a fresh cycle, not the old phase
}

void TstLoopLayers::reduceMotionAndStillStopAtRest()
{
    QVERIFY(load("RimSweepView { objectName: 'loop'; anchors.fill: parent }"));
    auto *rim = view<RimSweepView>();
    QTRY_VERIFY(rim->running());
    QTRY_VERIFY(rim->angle() < 0);
    m_motion->setReduceMotion(true);
    QVERIFY(!rim->running());
    QCOMPARE(rim->angle(), 0.0);
    m_motion->setReduceMotion(false);
    QVERIFY(rim->running());

    rim->setDrawsMotionStill(true);
    QVERIFY(!rim->running());
    QCOMPARE(rim->angle(), 0.0);
}

void TstLoopLayers::lowPowerRestartsAtSixTenths()
{
    QVERIFY(load("RimSweepView { objectName: 'loop'; anchors.fill: parent; duration: 3 }"));
    auto *rim = view<RimSweepView>();
    QTRY_VERIFY(rim->running());
    QTRY_VERIFY(rim->angle() < -5);

    m_motion->setLowPowerMode(true);
    QCOMPARE(rim->runningSpeed(), qreal(0.6f));
    QCOMPARE(rim->period(), 5000);
    QCOMPARE(rim->angle(), 0.0); // restarted from the first keyframe

    // Another report at the same speed changes nothing.
    QTRY_VERIFY(rim->angle() < -1);
    const qreal before = rim->angle();
    m_motion->setLowPowerMode(true);
    QVERIFY(rim->angle() <= before);
    QVERIFY(rim->angle() < 0);
}

void TstLoopLayers::delayHoldsTheFirstPose()
{
    stepTime();
    QVERIFY(load("LayerLoopView { objectName: 'loop'; timing: ({poses: [{}, {scale: 1.5, offsetY: -8}], "
                 "times: [0, 1], duration: 0.4, curve: 'linear', delay: 0.3}) }"));
    auto *loop = view<LayerLoopView>();
    QTRY_VERIFY(loop->running());
    QVERIFY(loop->holding());
    QCOMPARE(loop->poseScale(), 1.0);

    // A stop and a start begin the loop at a known moment.
    loop->setLoopEnabled(false);
    loop->setLoopEnabled(true);
    QVERIFY(loop->holding());
    m_clock.advance(std::chrono::milliseconds(150));
    QVERIFY(loop->holding());
    QCOMPARE(loop->poseScale(), 1.0);
    m_clock.advance(std::chrono::milliseconds(140));
    QVERIFY(loop->holding());
    m_clock.advance(std::chrono::milliseconds(30));
    QVERIFY(!loop->holding());
    m_clock.advance(std::chrono::milliseconds(100));
    QVERIFY(loop->poseScale() > 1.0);

    // Stopping returns to the rest pose; the next start waits out the delay again.
    loop->setLoopEnabled(false);
    QCOMPARE(loop->poseScale(), 1.0);
    QCOMPARE(loop->poseOffsetY(), 0.0);
    loop->setLoopEnabled(true);
    QVERIFY(loop->holding());
    QCOMPARE(loop->poseScale(), 1.0);
    m_clock.advance(std::chrono::milliseconds(250));
    QVERIFY(loop->holding());
    QCOMPARE(loop->poseScale(), 1.0);
    m_clock.advance(std::chrono::milliseconds(150));
    QVERIFY(!loop->holding());
    QVERIFY(loop->poseScale() > 1.0);
}

void TstLoopLayers::timingChanges()
{
    QVERIFY(load(
        "LayerLoopView { objectName: 'loop'; timing: ({poses: [{}, {scale: 1.2}], times: [0, 1], duration: 1}) }"));
    auto *loop = view<LayerLoopView>();
    QTRY_VERIFY(loop->running());
    QTRY_VERIFY(loop->progress() > 0.05);

    // An equal timing does not restart the loop.
    LoopTiming same = loop->loopTiming();
    loop->setLoopTiming(same);
    QVERIFY(loop->progress() > 0.05);

    // A different one starts it again from the first keyframe at the same speed.
    LoopTiming other = same;
    other.duration = 2;
    loop->setLoopTiming(other);
    QVERIFY(loop->running());
    QCOMPARE(loop->progress(), 0.0);
    QCOMPARE(loop->period(), 2000);

    // While stopped a new timing only sets the new rest pose.
    loop->setLoopEnabled(false);
    LoopTiming moved = other;
    moved.poses[0].opacity = 0.5;
    loop->setLoopTiming(moved);
    QVERIFY(!loop->running());
    QCOMPARE(loop->poseOpacity(), 0.5);
}

void TstLoopLayers::nothingToMovePlaysNothing()
{
    QVERIFY(load("LayerLoopView { objectName: 'loop'; timing: ({poses: [{shadowRadius: 2}, {shadowRadius: 9}], "
                 "times: [0, 1], duration: 1}) }"));
    auto *loop = view<LayerLoopView>();
    QTRY_VERIFY(loop->running());
    // Only the shadow radius changes and there is no shadow: no track, no animation.
    QVERIFY(loop->tracks().isEmpty());
    QVERIFY(!loop->animating());
    loop->setHasShadow(true);
    QCOMPARE(loop->tracks(), QStringList{QStringLiteral("shadowRadius")});
    QVERIFY(loop->animating());
}

void TstLoopLayers::rimRestartsOnlyForDuration()
{
    QVERIFY(load("RimSweepView { objectName: 'loop'; anchors.fill: parent; colors: ['red', 'blue'] }"));
    auto *rim = view<RimSweepView>();
    QTRY_VERIFY(rim->angle() < -3);
    rim->setColors({QColor(Qt::green), QColor(Qt::yellow)});
    rim->setLineWidth(1.6);
    QVERIFY(rim->angle() < -3);
    rim->setDuration(5);
    QCOMPARE(rim->angle(), 0.0);
    QVERIFY(rim->running());
    QCOMPARE(rim->period(), 5000);
}

void TstLoopLayers::outlineLightDash()
{
    QVERIFY(load("MarkShape { id: mark }\n"
                 "OutlineLightView { objectName: 'loop'; width: 920; height: 280; shape: mark; duration: 2 }"));
    auto *light = view<OutlineLightView>();
    QTRY_VERIFY(light->running());
    QTRY_VERIFY(light->strokeStart() > 0.01);
    QVERIFY(qAbs(light->strokeEnd() - light->strokeStart() - 0.06) < 1e-9);
    QVERIFY(!light->dashPath().isEmpty());

    // A new dash restarts the cycle from the start of the outline.
    light->setDash(0.1);
    QCOMPARE(light->strokeStart(), 0.0);
    QCOMPARE(light->strokeEnd(), 0.1);

    // At rest the dash sits at the start of the outline; without a shape it shows nothing but still runs.
    m_motion->setReduceMotion(true);
    QCOMPARE(light->strokeStart(), 0.0);
    QCOMPARE(light->strokeEnd(), 0.1);
    m_motion->setReduceMotion(false);
    light->setShape(nullptr);
    QVERIFY(light->dashPath().isEmpty());
    QVERIFY(light->running());
}

void TstLoopLayers::frameRate_data()
{
    QTest::addColumn<double>("pointsPerSecond");
    QTest::addColumn<int>("framesPerSecond");
    // At most three points a frame, on the grid of 24 frames a second, never under 4.
    QTest::newRow("still") << 0.0 << 4;
    QTest::newRow("a slow drift") << 4.4 << 4;
    QTest::newRow("just over four frames' worth") << 12.5 << 6;
    QTest::newRow("eight") << 24.0 << 8;
    QTest::newRow("the sidebar's mark light") << 30.5 << 12;
    QTest::newRow("twelve exactly") << 36.0 << 12;
    QTest::newRow("the welcome's mark light") << 57.0 << 24;
    QTest::newRow("faster than the grid") << 500.0 << 24;
}

void TstLoopLayers::frameRate()
{
    QFETCH(double, pointsPerSecond);
    QFETCH(int, framesPerSecond);
    QCOMPARE(LoopLayerView::framesPerSecond(pointsPerSecond), framesPerSecond);
}

void TstLoopLayers::loopPointsPerSecond_data()
{
    QTest::addColumn<QVariantMap>("timing");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("pointsPerSecond");
    const auto pose = [](const char *name, double value) { return QVariantMap{{QString::fromLatin1(name), value}}; };
    // The figure's float: 7 points over 3.2 s, eased (peaking at twice the mean).
    QTest::newRow("float") << QVariantMap{{u"poses"_s,
                                           QVariantList{pose("offsetY", 3), pose("offsetY", -4), pose("offsetY", 3)}},
                                          {u"times"_s, QVariantList{0, 0.5, 1}},
                                          {u"duration"_s, 6.4}}
                           << QSizeF(80, 80) << 4.375;
    // Scale moves the edge: 0.2 of a 50-point radius in 1 s, linear.
    QTest::newRow("scale") << QVariantMap{{u"poses"_s, QVariantList{pose("scale", 1), pose("scale", 1.2)}},
                                          {u"times"_s, QVariantList{0, 1}},
                                          {u"duration"_s, 1},
                                          {u"curve"_s, u"linear"_s}}
                           << QSizeF(100, 60) << 10.0;
    // Opacity: a point for every four of its 255 steps; the faster segment counts.
    QTest::newRow("opacity") << QVariantMap{{u"poses"_s, QVariantList{pose("opacity", 0), pose("opacity", 1),
                                                                      pose("opacity", 0.8)}},
                                            {u"times"_s, QVariantList{0, 0.25, 1}},
                                            {u"duration"_s, 4},
                                            {u"curve"_s, u"linear"_s}}
                             << QSizeF(10, 10) << 63.75;
    QTest::newRow("nothing moves") << QVariantMap{{u"poses"_s, QVariantList{pose("scale", 1), pose("scale", 1)}},
                                                  {u"times"_s, QVariantList{0, 1}}}
                                   << QSizeF(100, 100) << 0.0;
}

void TstLoopLayers::loopPointsPerSecond()
{
    QFETCH(QVariantMap, timing);
    QFETCH(QSizeF, size);
    QFETCH(double, pointsPerSecond);
    QCOMPARE(LoopTiming::fromVariant(timing).pointsPerSecond(size, false), pointsPerSecond);
}

void TstLoopLayers::loopsDrawOnTheSharedGridAtTheirRate()
{
    // A slow float (4 frames a second) and a rim whose colours run fast around it (24 a second).
    stepTime();
    QVERIFY(load("LayerLoopView { objectName: 'loop'; width: 80; height: 80; timing: ({poses: [{offsetY: 3}, "
                 "{offsetY: -4}, {offsetY: 3}], times: [0, 0.5, 1], duration: 6.4}) }\n"
                 "RimSweepView { objectName: 'rim'; width: 120; height: 40; duration: 4 }"));
    auto *slow = view<LayerLoopView>();
    auto *fast = m_harness->find<RimSweepView>(QStringLiteral("rim"));
    QVERIFY(fast);
    QTRY_VERIFY(slow->running() && fast->running());
    QCOMPARE(slow->frameRate(), 4);
    QCOMPARE(fast->frameRate(), 24);

    const QDateTime start = m_clock.now();
    const auto at = [&] { return start.msecsTo(m_clock.now()); };
    QSignalSpy slowFrames(slow, &LoopLayerView::progressChanged);
    QSignalSpy fastFrames(fast, &LoopLayerView::progressChanged);
    // Each loop's frames, by the stepped time they were drawn at.
    std::set<qint64> slowAt;
    std::set<qint64> fastAt;
    connect(slow, &LoopLayerView::progressChanged, this, [&] { slowAt.insert(at()); });
    connect(fast, &LoopLayerView::progressChanged, this, [&] { fastAt.insert(at()); });
    m_clock.advance(std::chrono::milliseconds(3000));
    // Each loop draws at its own rate.
    QVERIFY2(slowFrames.count() >= 11 && slowFrames.count() <= 13, qPrintable(QString::number(slowFrames.count())));
    QVERIFY2(fastFrames.count() >= 71 && fastFrames.count() <= 73, qPrintable(QString::number(fastFrames.count())));
    // The slow loop draws on ticks the fast one draws on too, so the window repaints once for both.
    for (qint64 at : slowAt)
        QVERIFY2(fastAt.count(at), qPrintable(QString::number(at)));

    // With the fast loop gone the grid wakes only for the slow one's frames.
    AmbientFrameClock &grid = MotionState::shared()->frames();
    QCOMPARE(grid.holders(), 2);
    fast->setLoopEnabled(false);
    const int woken = m_clock.firedTimeouts();
    m_clock.advance(std::chrono::milliseconds(3000));
    QVERIFY2(m_clock.firedTimeouts() - woken <= 13, qPrintable(QString::number(m_clock.firedTimeouts() - woken)));
    QVERIFY(m_clock.firedTimeouts() - woken >= 11);

    // Stopped loops let the shared grid stop too: nothing keeps ticking for them.
    slow->setLoopEnabled(false);
    fast->setLoopEnabled(false);
    QCOMPARE(grid.holders(), 0);
    QVERIFY(!grid.ticking());
    QCOMPARE(m_clock.activeTimers(), 0);
}

void TstLoopLayers::loopsLeaveTheAnimationClockAlone()
{
    // Qt's animation clock ticks sixty times a second while any animation runs; the loops wake the window only
    // at their own frames, so a page that shows nothing but ambient motion keeps it asleep.
    class WatchedDriver : public QAnimationDriver
    {
    public:
        WatchedDriver() { install(); }
        ~WatchedDriver() override { uninstall(); }
    } driver;
    stepTime();
    QVERIFY(load("LayerLoopView { objectName: 'loop'; width: 80; height: 80; timing: ({poses: [{offsetY: 3}, "
                 "{offsetY: -4}], times: [0, 1], duration: 2}) }\n"
                 "RimSweepView { objectName: 'rim'; width: 120; height: 40; duration: 4 }"));
    auto *loop = view<LayerLoopView>();
    QTRY_VERIFY(loop->running());
    m_clock.advance(std::chrono::milliseconds(500));
    QCoreApplication::sendPostedEvents();
    QVERIFY(loop->progress() > 0);
    QVERIFY(!driver.isRunning());
}

VQ_TEST_MAIN(TstLoopLayers)
#include "tst_loop_layers.moc"

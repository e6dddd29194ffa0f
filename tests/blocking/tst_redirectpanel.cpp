/*
 * Drives the redirect panel's QML from two sides. Most of the tests load the view, or two of its
 * components, into a harness with a fake clock and a stepped animation timer, then compare item
 * properties and take snapshots. One test shows the real window through the controller and types
 * into it. State travels both ways: calls on the flow must change what is drawn, and signals
 * raised on the items must change the flow. The harness tests wait for exposure before they step
 * animations, and finish by checking that QML gave no warnings.
 */
#include "DesignSystem.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "FullScreenPanel.h"
#include "MemoryDefaults.h"
#include "QmlHarness.h"
#include "RecordingSpeech.h"
#include "RedirectController.h"
#include "RedirectFlow.h"
#include "RedirectPanel.h"
#include "SteppedAnimations.h"
#include "TestMain.h"
#include "Typography.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Members are built in the order declared, so defaults and motion have to stay above design, which
// is constructed from them. Each test function makes its own rig, so clock time and the motion
// setting don't carry over from one data row to the next.
struct RedirectPanelRig
{
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design{defaults, motion};
    FakeClock clock;
    RecordingSpeech speech;
};

} // namespace

// The redirect panel's view: every step drawn, the presses reaching the flow, and on a real display the panel
// covering the screen under the pointer with the keyboard.
class TestRedirectPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Fixes the default locale so that text formatted through it doesn't depend on the machine
        // running the test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        Typography::registerFonts();
    }

    void eachStep_data()
    {
        QTest::addColumn<QString>("step");
        // The time spent in the step before it is checked; the fake clock and the animations both
        // move by it. An empty item means the row compares no text and has a check of its own in
        // the test body.
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");

        QTest::newRow("choose") << u"choose"_s << 0 << u"guardLine"_s
                                << u"You asked me to guard you from Reddit. Let's spend one minute on something that "
                                   "gives back."_s;
        QTest::newRow("breathe") << u"breathe"_s << 12 << u"breathCounter"_s << u"2 of 6"_s;
        QTest::newRow("move") << u"move"_s << 12 << u"moveCounter"_s << u"1 of 4"_s;
        QTest::newRow("refocus") << u"refocus"_s << 0 << QString() << QString();
        // The flow is given this task with two leading spaces; the expected text has lost them but
        // keeps the tags exactly as typed.
        QTest::newRow("refocused") << u"refocused"_s << 0 << u"committedTask"_s << u"Write the <b>intro</b>"_s;
        // With 20 s gone the text reads 40s, so the countdown runs from 60 s.
        QTest::newRow("urge") << u"urge"_s << 20 << u"urgeRemaining"_s << u"40s"_s;
        QTest::newRow("needs") << u"needs"_s << 0 << QString() << QString();
        QTest::newRow("aligned") << u"aligned"_s << 0 << QString() << QString();
    }
    void eachStep()
    {
        QFETCH(QString, step);
        QFETCH(int, seconds);
        QFETCH(QString, item);
        QFETCH(QString, text);

        RedirectPanelRig rig;
        RedirectFlow flow(u"Reddit"_s, rig.clock, rig.speech);
        QmlHarness harness;
        QVERIFY2(harness.load(RedirectPanel::viewUrl(),
                              {{u"flow"_s, QVariant::fromValue(&flow)}, {u"width"_s, 1440}, {u"height"_s, 900}}),
                 qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        SteppedAnimations time;

        // The conditions add up rather than exclude each other, because later steps are reached
        // through earlier ones. The aligned row, for example, runs chooseUrge, urgePassed and then
        // chooseNeed(2), while the choose row matches none and stays on the opening step.
        if (step == u"breathe"_s)
            flow.chooseBreathe();
        if (step == u"move"_s)
            flow.chooseMove();
        if (step == u"refocus"_s || step == u"refocused"_s)
            flow.chooseRefocus();
        if (step == u"refocused"_s) {
            flow.setTask(u"  Write the <b>intro</b>"_s);
            flow.commitTask();
        }
        if (step == u"urge"_s || step == u"needs"_s || step == u"aligned"_s)
            flow.chooseUrge();
        if (step == u"needs"_s || step == u"aligned"_s)
            flow.urgePassed();
        if (step == u"aligned"_s)
            flow.chooseNeed(2);
        rig.clock.advance(std::chrono::seconds(seconds));
        // The extra 400 ms gives even the rows with 0 seconds some animation time before items are
        // read and the picture is taken. For breathe the clock moves 12 s and the animations 12.4
        // s.
        time.step(std::chrono::milliseconds(400 + seconds * 1000));

        if (!item.isEmpty()) {
            QVERIFY(harness.item(item));
            QCOMPARE(harness.item(item)->property("text").toString(), text);
        }
        // No task has been entered in this row, so the commit button must be disabled.
        if (step == u"refocus"_s)
            QVERIFY(!harness.item(u"commitTask"_s)->isEnabled());
        if (step == u"needs"_s || step == u"aligned"_s) {
            // Every need, or every aligned action, is a tile of the grid.
            QQuickItem *grid = harness.item(step == u"needs"_s ? u"needsGrid"_s : u"alignedGrid"_s);
            QVERIFY(grid);
            int tiles = 0;
            // Only direct children count, and the name prefix leaves out helpers that are children
            // too, as a Repeater would be.
            for (const QQuickItem *child : grid->childItems())
                tiles += child->objectName().startsWith(step == u"needs"_s ? u"need"_s : u"aligned"_s) ? 1 : 0;
            QCOMPARE(tiles, step == u"needs"_s ? 7 : 6);
        }
        // The step is part of the file name, so the rows don't overwrite each other's pictures.
        QVERIFY(!harness.snapshot(u"redirect-"_s + step + u".png"_s).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The orb and the breathing view stand on their own, outside the panel and without a flow; the circle eases to
    // a new scale over the phase's length, or takes it at once under reduced motion.
    void componentsStandAlone_data()
    {
        QTest::addColumn<bool>("reduceMotion");
        QTest::newRow("moving") << false;
        QTest::newRow("reduced motion") << true;
    }
    void componentsStandAlone()
    {
        QFETCH(bool, reduceMotion);
        RedirectPanelRig rig;
        // Set before the QML is loaded, so the components start out under the setting being
        // tested.
        rig.motion.setReduceMotion(reduceMotion);
        QmlHarness harness;
        QObject *root = harness.loadText(
            "import VellmoraQuibra.Design\n"
            "import QtQuick\n"
            "import VellmoraQuibra.Redirect\n"
            "Rectangle {\n"
            "    width: 760; height: 440\n"
            "    color: \"#14161c\"\n"
            "    Row {\n"
            "        anchors.centerIn: parent\n"
            "        spacing: 48\n"
            "        Column {\n"
            "            anchors.verticalCenter: parent.verticalCenter\n"
            "            spacing: 28\n"
            "            RedirectOrb { objectName: \"smallOrb\"; size: 44; anchors.horizontalCenter: "
            "parent.horizontalCenter }\n"
            "            RedirectOrb { objectName: \"largeOrb\"; size: 120 }\n"
            "        }\n"
            "        BreathingView { objectName: \"breathing\"; counter: \"3 of 6\"; label: \"Breathe in\" }\n"
            "    }\n"
            "}\n");
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        SteppedAnimations time;
        QCOMPARE(harness.item(u"smallOrb"_s)->width(), 44.0);
        QCOMPARE(harness.item(u"largeOrb"_s)->height(), 120.0);
        QQuickItem *breathing = harness.item(u"breathing"_s);
        QQuickItem *circle = breathing->findChild<QQuickItem *>(u"breathCircle"_s);
        QVERIFY(circle);
        // No breathScale was given in the QML above, so this is the circle's resting size and the
        // start of the easing below.
        QCOMPARE(circle->scale(), 0.55);

        breathing->setProperty("breathScale", 1.0);
        time.step(16ms); // the easing starts on the next frame
        time.step(2000ms);
        // About 2 s after the change, reduced motion must already show the final scale. The moving
        // circle must have left 0.55 without reaching 1.0, and must arrive after another 2.1 s,
        // 4116 ms in total.
        if (reduceMotion) {
            QCOMPARE(circle->scale(), 1.0);
        } else {
            QVERIFY2(circle->scale() > 0.6 && circle->scale() < 1.0, qPrintable(QString::number(circle->scale())));
            time.step(2100ms);
            QCOMPARE(circle->scale(), 1.0);
        }
        QCOMPARE(breathing->findChild<QQuickItem *>(u"breathCounter"_s)->property("text").toString(), u"3 of 6"_s);
        QCOMPARE(breathing->findChild<QQuickItem *>(u"breathLabel"_s)->property("text").toString(), u"Breathe in"_s);
        QVERIFY(!harness.snapshot(reduceMotion ? u"redirect-components-still.png"_s : u"redirect-components.png"_s)
                     .isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void pressesReachTheFlow()
    {
        RedirectPanelRig rig;
        RedirectFlow flow(u"Reddit"_s, rig.clock, rig.speech);
        QmlHarness harness;
        QVERIFY2(harness.load(RedirectPanel::viewUrl(),
                              {{u"flow"_s, QVariant::fromValue(&flow)}, {u"width"_s, 1440}, {u"height"_s, 900}}),
                 qPrintable(harness.warningText()));
        // Signals are invoked by name instead of clicking at a position, so this test needs
        // neither an exposed window nor a layout. The comparisons after each call show that it
        // arrived.
        QMetaObject::invokeMethod(harness.item(u"refocusChoice"_s), "clicked");
        QCOMPARE(flow.step(), RedirectFlow::Step::Refocus);
        QTRY_VERIFY(harness.item(u"taskField"_s));
        harness.item(u"taskField"_s)->setProperty("text", u"Reply to Sam"_s);
        // Qt Quick text inputs emit textEdited for user edits only, not when text is set from
        // code, so the signal is raised by hand.
        QMetaObject::invokeMethod(harness.item(u"taskField"_s), "textEdited");
        QCOMPARE(flow.task(), u"Reply to Sam"_s);
        QTRY_VERIFY(harness.item(u"commitTask"_s)->isEnabled());
        // Commits through the field's own signal, the one Enter raises, rather than through the
        // button.
        QMetaObject::invokeMethod(harness.item(u"taskField"_s), "accepted");
        QCOMPARE(flow.committed(), u"Reply to Sam"_s);
        QMetaObject::invokeMethod(harness.item(u"dismiss"_s), "clicked");
        QVERIFY(flow.isClosed());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // On a display: the panel covers the screen under the pointer, takes the keyboard at once, and Escape leaves.
    void coversTheScreenAndTakesTheKeyboard()
    {
        // Covering a screen and taking the keyboard need a real window system, so other platforms
        // skip this test.
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("needs an X display");
        RedirectPanelRig rig;
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        // Each object here is handed the one before it: engine, window, panel, controller. Locals
        // are destroyed in reverse, so each goes before what it was built on.
        FullScreenPanel window(engine);
        RedirectPanel panel(window);
        RedirectController controller(rig.clock, rig.speech, panel);
        QStringList outcomes;
        QObject::connect(&controller, &RedirectController::finished, &controller,
                         [&](RedirectController::Outcome outcome) { outcomes << redirectOutcomeName(outcome); });

        QScreen *screen = QGuiApplication::primaryScreen();
        // Puts the pointer on the primary screen before presenting. With several screens, the
        // panel could otherwise open on another one and the geometry comparison would fail.
        QCursor::setPos(screen, screen->geometry().center());
        controller.present(u"Reddit"_s);
        QVERIFY(controller.hasPanel());
        QQuickView *view = window.window();
        QVERIFY(view);
        QTRY_VERIFY(view->isExposed());
        QCOMPARE(view->geometry(), screen->geometry());
        // Activation is granted asynchronously, so it is waited for before keys are sent.
        QTRY_VERIFY(view->isActive());

        // Typed text reaches the task field without a click.
        controller.flow()->chooseRefocus();
        QTRY_VERIFY(view->rootObject()->findChild<QQuickItem *>(u"taskField"_s));
        auto *field = view->rootObject()->findChild<QQuickItem *>(u"taskField"_s);
        // Nothing in the test gives the field focus; the view has to do it. The keys below go to
        // the window, which passes them to whichever item has focus.
        QTRY_VERIFY(field->hasActiveFocus());
        for (const char key : {'m', 'a', 'i', 'l'})
            QTest::keyClick(view, key);
        QTRY_COMPARE(controller.flow()->task(), u"mail"_s);

        // The typed task was never committed, so leaving now counts as dismissed. Comparing the
        // whole list also catches a second finished signal that arrived by then.
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!controller.hasPanel());
        QCOMPARE(outcomes, QStringList{u"dismissed"_s});
        QVERIFY(!window.isShown());
    }
};

VQ_TEST_MAIN(TestRedirectPanel)
#include "tst_redirectpanel.moc"

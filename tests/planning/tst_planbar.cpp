/*
 * Tests the plan bar's model, then the QML bar that shows it, against a fake HTTP server. Each
 * test or data row builds its own PlanningRig, which ties the model to a day, a clock, the server
 * and recorders for speech and hand-overs, so no model state carries over. Most tests register a
 * reply first and then call whatNow(), which marks the model busy at once. The reply arrives only
 * when the event loop runs, so the QTRY macros wait for it before the move or the error is read.
 * The rendering test drives the same model through real mouse and key events.
 */
#include "PlanBarModel.h"
#include "PlanPath.h"
#include "TestMain.h"

#include "Appearance.h"
#include "PlanningRig.h"
#include "PlanningViews.h"
#include "QmlHarness.h"
#include "ViewSetting.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a status 200 reply whose two fields come back from the model as action() and why().
FakeHttpServer::Reply move(const QString &action, const QString &why)
{
    return FakeHttpServer::Reply::json(200, QJsonObject{{u"action"_s, action}, {u"why"_s, why}});
}

} // namespace

class TestPlanBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void planHelp_data()
    {
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<int>("goals");
        QTest::addColumn<QString>("help");
        QTest::newRow("nothing open") << QStringList{u""_s, u""_s, u""_s} << 0
                                      << u"Fit your 3 things around your calendar"_s;
        // Two open tasks (one of spaces only, not trimmed) and three open steps over two goals.
        QTest::newRow("tasks and steps") << QStringList{u"Write"_s, u"  "_s, u""_s} << 2
                                         << u"5 open, fitted around your calendar"_s;
    }
    void planHelp()
    {
        QFETCH(QStringList, tasks);
        QFETCH(int, goals);
        QFETCH(QString, help);
        PlanningRig rig;
        QSignalSpy changed(&rig.bar, &PlanBarModel::dayChanged);
        rig.setTasks(tasks);
        // The number only switches the goals on; it is not a count, since three goals are added.
        // Book has three steps with step 0 done and leaves 2 open, Run leaves 1, and Sea has its
        // only step done and leaves 0. Those 3 steps and the 2 written tasks make the 5 in the
        // expected help.
        if (goals > 0) {
            rig.addGoal(u"Book"_s, {u"Outline"_s, u"Draft"_s, u"Edit"_s}, {0});
            rig.addGoal(u"Run"_s, {u"5 km"_s});
            rig.addGoal(u"Sea"_s, {u"Swim"_s}, {0});
        }
        QCOMPARE(rig.bar.planHelp(), help);
        // A view bound to the help learns of a new count through dayChanged, so the row with open
        // things must have seen the signal. The row that sets only empty tasks is excused, as its
        // text may stay the same throughout.
        QVERIFY(!changed.isEmpty() || help.startsWith(u"Fit"_s));
    }

    // "What now?" posts today's "now" body, shows the move and speaks it once while voice is on; "Another" keeps it on
    // show until the next one replaces it.
    void showsTheNextMove_data()
    {
        QTest::addColumn<bool>("voice");
        QTest::newRow("voice on") << true;
        QTest::newRow("voice off") << false;
    }
    void showsTheNextMove()
    {
        QFETCH(bool, voice);
        PlanningRig rig;
        rig.model.setVoiceOn(voice);
        rig.setTasks({u"Write the intro"_s, QString(), QString()});
        rig.server.on("POST", planPath, move(u"Write the intro"_s, u"It is the one you keep moving."_s));
        QSignalSpy moved(&rig.bar, &PlanBarModel::moveChanged);
        rig.bar.whatNow();
        // No event loop has run since the call, so the reply cannot have been handled yet: the
        // model is already busy, but on a first ask the popover stays closed until there is
        // something to show.
        QVERIFY(rig.bar.busy());
        QVERIFY(!rig.bar.showing());
        QTRY_VERIFY(!rig.bar.busy());
        QVERIFY(rig.bar.showing());
        QCOMPARE(rig.bar.action(), u"Write the intro"_s);
        QCOMPARE(rig.bar.why(), u"It is the one you keep moving."_s);
        QCOMPARE(rig.bar.error(), QString());
        // The expected body is rebuilt from the rig's own day and clock and compared byte for
        // byte, so a change to either between the ask and this line would break the match.
        QCOMPARE(
            rig.server.requestsTo(planPath).first().body,
            PlanMessages::encode(PlanMessages::nowBody(PlanMessages::DayContext::of(rig.today, rig.day.clock.now()))));
        // The spoken text is the action, a full stop and a space, then the reason. With voice off
        // nothing may be said at all.
        QCOMPARE(rig.speech.said,
                 voice ? QStringList{u"Write the intro. It is the one you keep moving."_s} : QStringList());

        // Registering the same path again replaces the earlier answer, so the next ask gets a
        // different move and the change can be seen.
        rig.server.on("POST", planPath, move(u"Stretch"_s, u"You sat all morning."_s));
        rig.bar.whatNow();
        QVERIFY(rig.bar.busy());
        rig.bar.whatNow(); // one request at a time
        QCOMPARE(rig.bar.action(), u"Write the intro"_s);
        QVERIFY(rig.bar.showing());
        QTRY_COMPARE(rig.bar.action(), u"Stretch"_s);
        // whatNow() was called three times but only two requests went out: the call made while
        // busy is dropped, not queued. Speech follows the moves shown, so it also stands at two.
        QCOMPARE(rig.server.count(planPath), 2);
        QCOMPARE(rig.speech.said.size(), voice ? 2 : 0);
    }

    // A reply without a move still opens the popover with an empty one.
    void showsAnEmptyMove()
    {
        PlanningRig rig;
        rig.server.on("POST", planPath, FakeHttpServer::Reply::json(200, QJsonObject{}));
        rig.bar.whatNow();
        // The wait is on showing(), because the action is empty both before and after this reply
        // and could not tell that it had arrived.
        QTRY_VERIFY(rig.bar.showing());
        QCOMPARE(rig.bar.action(), QString());
        QCOMPARE(rig.bar.why(), QString());
    }

    // A failure shows alone; closing the popover clears it and the next ask starts clean.
    void showsAFailureAlone()
    {
        PlanningRig rig;
        rig.server.on("POST", planPath, move(u"Walk"_s, u"Air"_s));
        rig.bar.whatNow();
        QTRY_COMPARE(rig.bar.action(), u"Walk"_s);
        rig.server.on("POST", planPath, FakeHttpServer::Reply::json(500, QJsonObject{}));
        rig.bar.whatNow();
        // The popover is already open from the first move, so showing() would be true too early;
        // the end of busy() is what marks the second reply.
        QTRY_VERIFY(!rig.bar.busy());
        QVERIFY(rig.bar.showing());
        // The 500 reply carries no error text of its own, so the general sentence appears.
        QCOMPARE(rig.bar.error(), u"The Vellmora couldn't plan that right now."_s);
        rig.bar.dismiss();
        QVERIFY(!rig.bar.showing());
        QCOMPARE(rig.bar.action(), QString());
        rig.server.on("POST", planPath, move(u"Read"_s, u"Calm"_s));
        rig.bar.whatNow();
        QCOMPARE(rig.bar.error(), QString());
        QTRY_COMPARE(rig.bar.action(), u"Read"_s);
    }

    void addsTheMoveToTheTasks_data()
    {
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("second empty") << QStringList{u"A"_s, QString(), QString()} << true
                                      << QStringList{u"A"_s, u"Stretch"_s, QString()};
        QTest::newRow("all written") << QStringList{u"A"_s, u"B"_s, u"C"_s} << false
                                     << QStringList{u"A"_s, u"B"_s, u"C"_s};
    }
    // "Add to my 3 things" is there while a task is empty, writes the move into the first one, not done, and closes.
    void addsTheMoveToTheTasks()
    {
        QFETCH(QStringList, tasks);
        QFETCH(bool, offered);
        QFETCH(QStringList, after);
        PlanningRig rig;
        rig.setTasks(tasks);
        // Slots count from 0, so 1 is the second slot, the one that "Stretch" goes into. Its old
        // tick must not pass to the new task, which the check on done below makes sure of.
        if (offered) {
            // A slot ticked before it was emptied.
            rig.today.toggleTask(1);
        }
        rig.server.on("POST", planPath, move(u"Stretch"_s, u"You sat all morning."_s));
        rig.bar.whatNow();
        QTRY_VERIFY(rig.bar.showing());
        QCOMPARE(rig.bar.canAddToTasks(), offered);
        // This is called in the full row too, where no slot is free: A, B and C must stay as they
        // are, and the popover must close all the same.
        rig.bar.addToTasks();
        QVERIFY(!rig.bar.showing());
        QStringList texts;
        for (const TodayTask &task : rig.today.today().tasks) {
            texts << task.text;
            QVERIFY(!task.done);
        }
        QCOMPARE(texts, after);
    }

    // "Talk it through" closes the popover and hands the move to the companion; the bar's Rudiz Ov starts a check-in.
    void handsTheMoveOn()
    {
        PlanningRig rig;
        rig.server.on("POST", planPath, move(u"Stretch"_s, u"You sat all morning."_s));
        rig.bar.whatNow();
        QTRY_VERIFY(rig.bar.showing());
        rig.bar.talkItThrough();
        QVERIFY(!rig.bar.showing());
        QCOMPARE(rig.talks.size(), 1);
        QCOMPARE(rig.talks.first().title, u"What now?"_s);
        // Action and reason go over as one fact, joined in the same form as the spoken text, and
        // the ask stays empty.
        QCOMPARE(rig.talks.first().facts, QStringList{u"Stretch. You sat all morning."_s});
        QCOMPARE(rig.talks.first().ask, QString());
        rig.bar.rudizOv();
        QCOMPARE(rig.look.rudizOvs, 1);
        QCOMPARE(rig.bar.rudizOvHelp(), u"Hear what matters most, then block everything else. Ctrl+Alt+A"_s);
    }

    void renders_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("bar, dark") << QString() << true << u"standard"_s << u"en"_s;
        QTest::newRow("move, dark") << u"move"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("move, light") << u"move"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("failure, dark") << u"failure"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("move, larger text, German") << u"move"_s << true << u"larger"_s << u"de"_s;
        QTest::newRow("bar, light, larger text, German") << QString() << false << u"larger"_s << u"de"_s;
    }
    // The bar and its popover in the harness, as the home window builds it, without a QML warning and with every
    // text whole; the buttons reach the model.
    void renders()
    {
        QFETCH(QString, shown);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        const ViewSetting setting(textSize, language);
        // Keep this order of locals. They are destroyed in reverse, so the harness goes before the
        // rig, whose bar its QML uses through a plain pointer, and the view setting outlasts both.
        PlanningRig rig;
        rig.setTasks({u"Write the intro"_s, QString(), QString()});
        rig.server.on("POST", planPath,
                      shown == u"failure"_s
                          ? FakeHttpServer::Reply::json(402, QJsonObject{{u"error"_s, u"Out of gems for today."_s}})
                          : move(u"Write the first paragraph of the intro"_s,
                                 u"It is the one you keep moving, and ten minutes gets it going."_s));

        QmlHarness harness;
        // The Loader is given the view model through setSource, which sets it while the bar is
        // being created, so the bar's bindings have a model from their first evaluation. Anchoring
        // it at the top right leaves the space below free for the popover.
        QObject *root =
            harness.loadText("import QtQuick\nimport VellmoraQuibra.Design\n"
                             "Item {\n id: root\n width: 640; height: 440\n"
                             " required property url source\n required property var properties\n"
                             " SpaceBackdrop {}\n"
                             " Loader { objectName: \"barLoader\"; anchors.right: parent.right;"
                             " anchors.rightMargin: 36; y: 22\n"
                             "  Component.onCompleted: setSource(root.source, root.properties) }\n}\n",
                             {{u"source"_s, PlanningViews::planBar().source},
                              {u"properties"_s, QVariantMap{{u"viewModel"_s, QVariant::fromValue(&rig.bar)}}}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        // Mouse events and the snapshot need a window that is really on screen, so nothing is
        // clicked before it is exposed.
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *content = harness.window()->contentItem();
        QTRY_VERIFY(QmlHarness::visualItem(content, u"planBar"_s));
        QQuickItem *rudizOv = QmlHarness::visualItem(content, u"rudizOvAction"_s);
        QQuickItem *whatNow = QmlHarness::visualItem(content, u"whatNowAction"_s);
        QVERIFY(rudizOv && whatNow);
        QCOMPARE(QmlHarness::toolTip(QmlHarness::visualItem(content, u"planDayAction"_s)), rig.bar.planHelp());

        // The point lies 10 pixels inside the button and is mapped to the scene, whose coordinates
        // are those the window expects for a click.
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, rudizOv->mapToScene(QPointF(10, 10)).toPoint());
        QTRY_COMPARE(rig.look.rudizOvs, 1);

        if (!shown.isEmpty()) {
            QTest::mouseClick(harness.window(), Qt::LeftButton, {}, whatNow->mapToScene(QPointF(10, 10)).toPoint());
            QTRY_VERIFY(rig.bar.showing());
            QQuickItem *popover =
                QmlHarness::visualItem(content, shown == u"move"_s ? u"nextMove"_s : u"nextMoveError"_s);
            QVERIFY(popover);
            QTRY_VERIFY(popover->isVisible());
            // Both points are compared in scene coordinates: the popover's top edge must lie below
            // the button's bottom edge, so the popover never covers the button that opened it.
            QVERIFY(popover->mapToScene(QPointF(0, 0)).y() > whatNow->mapToScene(QPointF(0, whatNow->height())).y());
            if (shown == u"move"_s) {
                QVERIFY(QmlHarness::visualItem(content, u"addToTasks"_s)->isVisible());
                QVERIFY(!QmlHarness::visualItem(content, u"nextMoveError"_s)->isVisible());
            } else {
                QVERIFY(!QmlHarness::visualItem(content, u"nextMove"_s)->isVisible());
            }
        }
        // The pointer leaves the bar, so that no tooltip covers the picture.
        QTest::mouseMove(harness.window(), QPoint(20, 400));
        // The larger German rows put the most strain on this check, as both the size and the
        // language can lengthen a text.
        QCOMPARE(QmlHarness::cutTexts(content), QStringList());
        // The name holds all four row values, so no row overwrites another's picture: the fifth
        // row gives planbar-move-dark-larger-de.png.
        const QImage image = harness.snapshot(u"planbar-%1-%2-%3-%4.png"_s.arg(
            shown.isEmpty() ? u"bar"_s : shown, dark ? u"dark"_s : u"light"_s, textSize, language));
        QVERIFY(!image.isNull());

        if (!shown.isEmpty()) {
            // Escape closes the popover, and the move goes with it.
            QTest::keyClick(harness.window(), Qt::Key_Escape);
            QTRY_VERIFY(!rig.bar.showing());
        }
        // "Plan my day" opens the sheet, which gathers the day afresh.
        QQuickItem *planDay = QmlHarness::visualItem(content, u"planDayAction"_s);
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, planDay->mapToScene(QPointF(10, 10)).toPoint());
        QTRY_VERIFY(rig.sheet.loaded());
        // Only the one written task is gathered; the two empty slots give no item, and this rig
        // has no goals.
        QCOMPARE(rig.sheet.items().size(), 1);
        QTRY_VERIFY(QmlHarness::visualItem(content, u"planDayTitle"_s)->isVisible());
        // This stands last so that it also covers warnings raised by the clicks, the popover and
        // the sheet.
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it
// or the test will not link.
VQ_TEST_MAIN(TestPlanBar)
#include "tst_planbar.moc"

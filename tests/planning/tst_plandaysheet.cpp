/*
 * Checks how a day's open tasks and goal steps become timed blocks, and how those blocks reach the
 * calendar. PlanningRig supplies the clock, the day store, a fake calendar backend and the sheet's
 * model. A test fills these first and then calls open, because the plan is made when the sheet
 * opens and arrives a little later. From there the tests read blocks, note and empty text, add
 * typed tasks or write everything with addAll, and compare what the backend saved. The last test
 * drives the same model through the QML sheet with mouse and keys.
 */
#include "PlanDaySheetModel.h"
#include "TestMain.h"

#include "Appearance.h"
#include "PlanningRig.h"
#include "QmlHarness.h"
#include "ViewSetting.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Writes each block as start and title, such as "10:15 Write", so that one comparison covers
// order, time and text.
QStringList times(const QList<DayPlanner::Block> &blocks)
{
    QStringList list;
    for (const DayPlanner::Block &block : blocks)
        list << block.start.toString(u"HH:mm"_s) + u' ' + block.title;
    return list;
}

// A busy hour from 11:30 on the rig's day.
CalendarEvent teamMeeting()
{
    CalendarEvent event;
    event.title = u"Team"_s;
    // 11:30 leaves too little room after a first block that ends at 11:00, which forces the next
    // one past the meeting.
    event.start = DayFixture::localTime(2026, 3, 2, 11, 30);
    event.end = DayFixture::localTime(2026, 3, 2, 12, 30);
    return event;
}

// Opens the sheet as the bar does and waits for its plan.
void open(PlanningRig &rig)
{
    rig.sheet.opened();
    // opened() makes loaded() false at once, also on a second opening. Without this check the wait
    // below could pass on the plan from before.
    QVERIFY(!rig.sheet.loaded());
    QTRY_VERIFY(rig.sheet.loaded());
}

} // namespace

// Each test, and each row of a _data table, builds its own rig, so clock, tasks and calendar do
// not carry over. Column names and types in a table must match the QFETCH lines of its test.
class TestPlanDaySheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Open tasks at 45 minutes, then each goal's first open step at 60, noted with the goal; done and empty tasks,
    // goals without steps and goals with every step done give nothing.
    void gathersTheDay()
    {
        PlanningRig rig;
        rig.setTasks({u"Write"_s, QString(), u"Call Ana"_s});
        rig.today.toggleTask(2);
        // The last argument lists the steps already done, by index: with Outline done, Draft is
        // the first open step and Edit is not gathered.
        rig.addGoal(u"Book"_s, {u"Outline"_s, u"Draft"_s, u"Edit"_s}, {0});
        rig.addGoal(u"Run"_s, {u"5 km"_s}, {0});
        rig.today.addGoal(u"Sea"_s, u"why"_s, QString());
        const QList<DayPlanner::Item> items = PlanDaySheetModel::gather(rig.today);
        QCOMPARE(items, (QList<DayPlanner::Item>{{u"Write"_s, u"One of today's 3 things."_s, 45},
                                                 {u"Draft"_s, u"Step toward: Book"_s, 60}}));
    }

    // Placed after the next quarter hour around a busy hour, with the times the rows show.
    void placesAroundTheCalendar()
    {
        PlanningRig rig;
        rig.setTasks({u"Write"_s, u"Read"_s, u"Call Ana"_s});
        rig.addGoal(u"Book"_s, {u"Outline"_s});
        rig.backend.existing = {teamMeeting()};
        open(rig);
        // Write takes 10:15 to 11:00. Read would start at 11:10 and run into the meeting at 11:30,
        // so it moves to 12:40, ten minutes after the meeting ends. The same gap puts Call Ana at
        // 13:35, after Read ends at 13:25, and the goal's step at 14:30, after Call Ana ends at
        // 14:20.
        QCOMPARE(times(rig.sheet.blocks()),
                 (QStringList{u"10:15 Write"_s, u"12:40 Read"_s, u"13:35 Call Ana"_s, u"14:30 Outline"_s}));
        QCOMPARE(rig.sheet.rows().first().toMap().value(u"time"_s).toString(), u"10:15"_s);
        QCOMPARE(rig.sheet.rows().first().toMap().value(u"minutes"_s).toString(), u"45 min"_s);
        QCOMPARE(rig.sheet.note(), QString());
        QVERIFY(rig.sheet.canAddAll());
    }

    void leavesOutWhatDoesNotFit_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("placed");
        QTest::addColumn<QString>("emptyText");
        QTest::addColumn<QString>("note");
        // A 45-minute task started at 20:30 would end at 21:15, past the 9 pm limit, so none fits.
        // The count then stands in the empty text and the note stays empty.
        QTest::newRow("20:30: none") << 20 << 30 << 0 << u"3 didn't fit before 9 pm. Tomorrow is fine too."_s
                                     << QString();
        // From 19:30 the first task ends at 20:15; the next would run from 20:25 to 21:10 and is
        // left out with the third. As one block is on screen, the count moves to the note.
        QTest::newRow("19:20: one") << 19 << 20 << 1 << QString()
                                    << u"2 didn't fit before 9 pm. Tomorrow is fine too."_s;
    }
    void leavesOutWhatDoesNotFit()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, placed);
        QFETCH(QString, emptyText);
        QFETCH(QString, note);
        PlanningRig rig;
        rig.day.clock.setNow(DayFixture::localTime(2026, 3, 2, hour, minute));
        rig.setTasks({u"Write"_s, u"Read"_s, u"Call Ana"_s});
        open(rig);
        QCOMPARE(rig.sheet.blocks().size(), placed);
        QCOMPARE(rig.sheet.emptyText(), emptyText);
        QCOMPARE(rig.sheet.note(), note);
        QVERIFY(!rig.sheet.noteAdded());
        QCOMPARE(rig.sheet.canAddAll(), placed > 0);
    }

    // A typed task, trimmed, goes at the end of the plan with its length and into today's first empty task; the
    // length is kept until the sheet opens again.
    void addsATypedTask()
    {
        PlanningRig rig;
        rig.setTasks({u"Write"_s, QString(), QString()});
        open(rig);
        QVERIFY(!PlanDaySheetModel::canAdd(u" \t "_s));
        QVERIFY(!rig.sheet.addTask(u" \t "_s));
        // 50 is not taken and the default of 30 stays, while 90 below is accepted.
        rig.sheet.pickNewMinutes(50);
        QCOMPARE(rig.sheet.newMinutes(), 30);
        rig.sheet.pickNewMinutes(90);
        QCOMPARE(rig.sheet.newMinutesLabel(), u"90m"_s);
        QVERIFY(rig.sheet.addTask(u"  Call the bank\t"_s));
        QCOMPARE(rig.sheet.items().last(), (DayPlanner::Item{u"Call the bank"_s, u"Planned with Ostrelle OS."_s, 90}));
        // Index 1 is the first of the two empty tasks in the day store, so the typed task is kept
        // there as well as in the plan.
        QCOMPARE(rig.today.today().tasks.at(1).text, u"Call the bank"_s);
        // Adding a task plans again in the background, so the new block needs a wait, unlike the
        // item checked above.
        QTRY_COMPARE(rig.sheet.blocks().size(), 2);
        QCOMPARE(rig.sheet.blocks().last().minutes, 90);
        QCOMPARE(rig.sheet.newMinutes(), 90);
        open(rig);
        QCOMPARE(rig.sheet.newMinutes(), 30);
    }

    void writesEveryBlock_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("written");
        // The number is the index of the save that fails, counted from 0; -1 lets all of them
        // succeed. With 2, Write and Read are saved, the third is refused and the fourth is not
        // saved either: a run that went on would leave three events.
        QTest::newRow("all") << -1 << u"Added 4 blocks to your calendar."_s << 4;
        QTest::newRow("the third fails") << 2 << u"Couldn't add it to Calendar: The calendar is read-only."_s << 2;
    }
    // One write of all blocks: the gold count when every one landed with its reminder, otherwise the first failure
    // with the blocks before it kept. The plan stays on screen.
    void writesEveryBlock()
    {
        QFETCH(int, failing);
        QFETCH(QString, note);
        QFETCH(int, written);
        PlanningRig rig;
        rig.setTasks({u"Write"_s, u"Read"_s, u"Call Ana"_s});
        rig.addGoal(u"Book"_s, {u"Outline"_s});
        if (failing >= 0)
            rig.backend.failures.insert(failing, u"The calendar is read-only."_s);
        open(rig);
        rig.sheet.addAll();
        // adding() covers the whole run of saves, so the results are read once it is false.
        QTRY_VERIFY(!rig.sheet.adding());
        QCOMPARE(rig.sheet.note(), note);
        QCOMPARE(rig.sheet.noteAdded(), failing < 0);
        QCOMPARE(rig.backend.saved.size(), written);
        QCOMPARE(rig.backend.saved.first().title, u"Write"_s);
        QCOMPARE(rig.backend.saved.first().notes, std::optional<QString>(u"One of today's 3 things."_s));
        QCOMPARE(rig.backend.saved.first().alarmSecondsBefore, 600);
        QCOMPARE(rig.sheet.blocks().size(), 4);
    }

    // Without read access the refusal stands in place of the list and nothing can be written, until a typed task
    // gives a block.
    void withoutReadAccess()
    {
        PlanningRig rig;
        // Set before opening, because access is looked at while the plan loads. The count of reads
        // at the end shows that the calendar was not queried, even for the typed task.
        rig.defaults.setBoolean(CalendarPermission::key, false);
        rig.setTasks({u"Write"_s, QString(), QString()});
        open(rig);
        QCOMPARE(rig.sheet.emptyText(), u"Plan my day needs to see your busy times. Turn it on in Ostrelle OS → "
                                        u"Settings → Calendar."_s);
        QVERIFY(rig.sheet.items().isEmpty());
        QVERIFY(!rig.sheet.canAddAll());
        QVERIFY(rig.sheet.addTask(u"Call the bank"_s));
        QTRY_COMPARE(rig.sheet.blocks().size(), 1);
        QCOMPARE(rig.sheet.note(), QString());
        QVERIFY(rig.sheet.canAddAll());
        QCOMPARE(rig.backend.reads, 0);
    }

    void renders_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        // At 10:05 everything is placed; at 19:20 one is placed and three are left out; at 20:30 none is.
        QTest::newRow("placed, dark") << 10 << true << u"standard"_s << u"en"_s;
        QTest::newRow("some left, light") << 19 << false << u"standard"_s << u"en"_s;
        QTest::newRow("none placed, dark") << 20 << true << u"standard"_s << u"en"_s;
        QTest::newRow("placed, larger text, German") << 10 << true << u"larger"_s << u"de"_s;
        QTest::newRow("some left, light, larger text, German") << 19 << false << u"larger"_s << u"de"_s;
    }
    // The sheet over a window, without a QML warning and with every text whole: the rows, the note under them or the
    // text in their place, and the write button reaching the calendar.
    void renders()
    {
        QFETCH(int, hour);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        const ViewSetting setting(textSize, language);
        PlanningRig rig;
        // The row gives only the hour and the minute follows from it: 10:05, 19:20 or 20:30.
        rig.day.clock.setNow(DayFixture::localTime(2026, 3, 2, hour, hour == 19 ? 20 : hour == 20 ? 30 : 5));
        rig.setTasks({u"Write the opening of chapter two"_s, u"Read"_s, u"Call Ana about the weekend"_s});
        rig.addGoal(u"Finish the book"_s, {u"Outline part three"_s});
        rig.backend.existing = {teamMeeting()};

        QmlHarness harness;
        QObject *root =
            harness.loadText("import QtQuick\nimport VellmoraQuibra.Design\nimport VellmoraQuibra.Planning\n"
                             "Item {\n id: root\n width: 640; height: 620\n"
                             " required property PlanDaySheetModel viewModel\n SpaceBackdrop {}\n"
                             " PlanDaySheet { objectName: \"sheet\"; viewModel: root.viewModel }\n}\n",
                             {{u"viewModel"_s, QVariant::fromValue(&rig.sheet)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QObject *sheet = harness.find(u"sheet"_s);
        QVERIFY(sheet);
        QMetaObject::invokeMethod(sheet, "open");
        QTRY_VERIFY(rig.sheet.loaded());
        QQuickItem *content = harness.window()->contentItem();
        QQuickItem *empty = QmlHarness::visualItem(content, u"planEmpty"_s);
        QQuickItem *note = QmlHarness::visualItem(content, u"planNote"_s);
        QVERIFY(empty && note);
        QTRY_COMPARE(empty->isVisible(), hour == 20);
        QCOMPARE(note->isVisible(), hour == 19);
        // Orange marks tasks that were left out; a successful write turns the same note gold
        // further down.
        if (hour == 19)
            QCOMPARE(note->property("color").value<QColor>().rgba(), QColor(u"orange"_s).rgba());
        QCOMPARE(QmlHarness::cutTexts(content), QStringList());
        const QString name = hour == 10 ? u"placed"_s : hour == 19 ? u"some-left"_s : u"none"_s;
        QVERIFY(!harness
                     .snapshot(
                         u"plandaysheet-%1-%2-%3-%4.png"_s.arg(name, dark ? u"dark"_s : u"light"_s, textSize, language))
                     .isNull());

        QQuickItem *addAll = QmlHarness::visualItem(content, u"addAllToCalendar"_s);
        QCOMPARE(addAll->isEnabled(), hour != 20);
        if (hour == 10) {
            QTest::mouseClick(harness.window(), Qt::LeftButton, {}, addAll->mapToScene(QPointF(10, 10)).toPoint());
            QTRY_COMPARE(rig.backend.saved.size(), 4);
            QTRY_VERIFY(note->isVisible());
            const QColor gold = qobject_cast<Appearance *>(qmlAttachedPropertiesObject<Appearance>(note))->goldSoft();
            QCOMPARE(note->property("color").value<QColor>().rgba(), gold.rgba());
            QCOMPARE(QmlHarness::cutTexts(content), QStringList());
            QVERIFY(!harness
                         .snapshot(u"plandaysheet-added-%1-%2-%3.png"_s.arg(dark ? u"dark"_s : u"light"_s, textSize,
                                                                            language))
                         .isNull());
        }
        // A typed task with Return, then Escape: the sheet closes after its buttons were used.
        QQuickItem *field = QmlHarness::visualItem(content, u"newTaskField"_s);
        // Key events go to the item with active focus, so the field has to take it before Return
        // is sent.
        field->forceActiveFocus();
        field->setProperty("text", u"Stretch"_s);
        QTest::keyClick(harness.window(), Qt::Key_Return);
        // Four gathered items and Stretch make five at each of the three hours, because items()
        // also holds what did not fit.
        QTRY_COMPARE(rig.sheet.items().size(), 5);
        QCOMPARE(field->property("text").toString(), QString());
        // The click is made only where there is something to write. Waiting for adding() to end
        // keeps the sheet from being closed in the middle of a save.
        if (addAll->isEnabled()) {
            QTest::mouseClick(harness.window(), Qt::LeftButton, {}, addAll->mapToScene(QPointF(10, 10)).toPoint());
            QTRY_VERIFY(!rig.sheet.adding());
        }
        QTest::keyClick(harness.window(), Qt::Key_Escape);
        QTRY_VERIFY(!sheet->property("visible").toBool());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestPlanDaySheet)
#include "tst_plandaysheet.moc"

/*
 * Drives a tasks card model through edits, ticks, a day change and two languages, then through its
 * QML view with real typing and clicks. Each test body builds its own rig, so no day, clock or
 * stored task carries over between tests or data rows. An edit or toggle goes in through the card,
 * and the result is read back both from the card and from the day store's record, which have to
 * agree. The rendering test takes the same path from the screen: a key or click in the view has to
 * reach the store, and the change has to come back as visible controls.
 */
#include "TasksCardModel.h"
#include "TestMain.h"

#include "../../day/DayFixture.h"
#include "CardViews.h"
#include "ViewSetting.h"

#include "Appearance.h"
#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "FakeCalendarBackend.h"
#include "QmlHarness.h"
#include "Scheduling.h"
#include "ScriptedAlertPresenter.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The tasks card over a day store in memory, with a calendar to schedule into.
struct TasksCardRig
{
    TasksCardRig()
        : card(day.open(), scheduling)
    {
        // Runs after all members are built, so the key is set once the access object, the
        // scheduler and the card already exist.
        defaults.setBoolean(CalendarPermission::key, true);
    }

    // Members are constructed in this order and destroyed in reverse. From the access object down,
    // each is built from ones above it, and the card comes last because it takes both the opened
    // day and the scheduling; moving one up would hand it an unconstructed object.
    DayFixture day;
    FakeCalendarBackend calendars;
    MemoryDefaults defaults;
    ScriptedAlertPresenter alerts;
    CalendarPermission access{defaults, alerts, calendars};
    CalendarScheduler scheduler{calendars, access, defaults};
    Scheduling scheduling{{scheduler, day.clock, u"en_US"_s}};
    TasksCardModel card;
};

// Flattens a day's tasks to their texts in row order, so a whole record compares against one list.
QStringList texts(const TodayDay &day)
{
    QStringList list;
    for (const TodayTask &task : day.tasks)
        list.append(task.text);
    return list;
}

} // namespace

class TestTasksCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every keystroke is written into today's record; the schedule button shows while a task is written and open.
    void editsAndTicks_data()
    {
        QTest::addColumn<QStringList>("steps"); // "index=text" edits, "tick index" toggles
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<bool>>("done");
        QTest::addColumn<QList<bool>>("schedulable");
        // Number of recent essence entries left after all the steps, not after each one.
        QTest::addColumn<int>("essence");
        const QList<bool> none{false, false, false};
        QTest::newRow("new day") << QStringList{} << QStringList{u""_s, u""_s, u""_s} << none << none << 0;
        QTest::newRow("typed key by key")
            << QStringList{u"1=W"_s, u"1=Wr"_s, u"1=Wri"_s} << QStringList{u""_s, u"Wri"_s, u""_s} << none
            << QList<bool>{false, true, false} << 0;
        QTest::newRow("blanks count as written") << QStringList{u"2=  "_s} << QStringList{u""_s, u""_s, u"  "_s} << none
                                                 << QList<bool>{false, false, true} << 0;
        QTest::newRow("done hides the button")
            << QStringList{u"0=Call"_s, u"tick 0"_s} << QStringList{u"Call"_s, u""_s, u""_s}
            << QList<bool>{true, false, false} << none << 1;
        // Two toggles leave one essence entry: unticking neither removes the first tick's entry
        // nor adds another.
        QTest::newRow("undone brings it back")
            << QStringList{u"0=Call"_s, u"tick 0"_s, u"tick 0"_s} << QStringList{u"Call"_s, u""_s, u""_s} << none
            << QList<bool>{true, false, false} << 1;
        QTest::newRow("a blank task ticks without essence")
            << QStringList{u"tick 2"_s} << QStringList{u""_s, u""_s, u""_s} << QList<bool>{false, false, true} << none
            << 0;
        // "0=" has nothing after the sign, so the edit receives an empty text and the row stops
        // being schedulable.
        QTest::newRow("cleared again") << QStringList{u"0=Call"_s, u"0="_s} << QStringList{u""_s, u""_s, u""_s} << none
                                       << none << 0;
        // 3 and -1 lie just outside the valid rows 0 to 2; edits and ticks there must leave all
        // three tasks as they were.
        QTest::newRow("no such row") << QStringList{u"3=x"_s, u"-1=x"_s, u"tick 3"_s, u"tick -1"_s}
                                     << QStringList{u""_s, u""_s, u""_s} << none << none << 0;
    }
    void editsAndTicks()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, done);
        QFETCH(QList<bool>, schedulable);
        QFETCH(int, essence);
        TasksCardRig rig;
        // "tick 0" drops its first five characters and toggles row 0. "1=Wri" splits at the first
        // equals sign into row 1 and "Wri"; section(u'=', 1) takes everything after that sign, so
        // spaces survive.
        for (const QString &step : steps) {
            if (step.startsWith(u"tick "_s))
                rig.card.toggle(step.mid(5).toInt());
            else
                rig.card.edit(step.section(u'=', 0, 0).toInt(), step.section(u'=', 1));
        }
        QCOMPARE(rig.card.texts(), texts);
        // The leading :: is needed because the test slot texts() hides the free helper inside this
        // class.
        QCOMPARE(::texts(rig.day.store->today()), texts);
        QCOMPARE(rig.card.done(), done);
        QCOMPARE(rig.card.schedulable(), schedulable);
        QCOMPARE(rig.day.essence->recent().size(), essence);
    }

    // The field's echo of the stored text writes nothing.
    void sameTextWritesNothing()
    {
        TasksCardRig rig;
        rig.card.edit(0, u"Call"_s);
        // Clears the save left pending by the first edit; otherwise the last check would see that
        // one and fail.
        rig.day.store->flush();
        // Created after the first edit, so it records only what the repeated edit emits.
        QSignalSpy changes(rig.day.store.get(), &TodayStore::daysChanged);
        rig.card.edit(0, u"Call"_s);
        QVERIFY(changes.isEmpty());
        QVERIFY(!rig.day.store->isSavePending());
    }

    // Yesterday's tasks do not show today; a new day shows three blank ones.
    void newDayShowsBlankTasks()
    {
        TasksCardRig rig;
        rig.card.edit(0, u"Call"_s);
        rig.card.toggle(0);
        // A full day's advance lands on the next date, so the edited record becomes yesterday's
        // and must keep its text and tick.
        rig.day.clock.advance(std::chrono::hours(24));
        QCOMPARE(rig.card.texts(), (QStringList{u""_s, u""_s, u""_s}));
        QCOMPARE(rig.card.done(), (QList<bool>{false, false, false}));
        QCOMPARE(rig.day.store->yesterday()->tasks.first(), (TodayTask{u"Call"_s, true}));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("placeholders");
        QTest::addColumn<QString>("notes");
        QTest::newRow("English") << u"en"_s << QStringList{u"Task 1"_s, u"Task 2"_s, u"Task 3"_s}
                                 << u"From Ostrelle OS: one of today's 3 things."_s;
        QTest::newRow("German") << u"de"_s << QStringList{u"Aufgabe 1"_s, u"Aufgabe 2"_s, u"Aufgabe 3"_s}
                                << u"Aus Ostrelle OS: eines deiner 3 Dinge für heute."_s;
    }
    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, placeholders);
        QFETCH(QString, notes);
        // Declared before the rig, so the language is set before the card exists and the setting
        // outlives it.
        ViewSetting setting(u"standard"_s, language);
        TasksCardRig rig;
        QCOMPARE(rig.card.placeholders(), placeholders);
        QCOMPARE(rig.card.scheduleNotes(), notes);
    }

    // The shared looks have to supply the dark, textSize and language columns, which renders()
    // fetches by name.
    void renders_data() { CardViews::addLooks(); }
    void renders()
    {
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        ViewSetting setting(textSize, language);
        TasksCardRig rig;
        // Row 2 is filled before the view loads, row 0 stays empty for the typing below, and row 1
        // stays empty so its placeholder can be checked.
        rig.card.edit(2, u"Stretch for ten minutes"_s);
        // Declared after the rig, so the scene is torn down while the card it points to is still
        // alive.
        QmlHarness harness;
        QObject *root = harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Design
            import VellmoraQuibra.Home.Today
            Rectangle {
              required property TasksCardModel card
              width: 440
              height: 300
              color: Appearance.card
              TasksCard { x: 20; y: 20; width: 400; viewModel: card }
            })",
                                         {{u"card"_s, QVariant::fromValue(&rig.card)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        const QString tasks = u"tasksCard"_s;
        // Typing the first character shows the row's schedule button; every key lands in today's record.
        QVERIFY(!CardViews::find(harness, tasks, u"taskSchedule0"_s)->isVisible());
        QVERIFY(CardViews::type(harness, CardViews::find(harness, tasks, u"taskField0"_s), u"Call"_s));
        // Polls while events are processed, since the keys reach the store through the view.
        QTRY_COMPARE(rig.day.store->today().tasks.first().text, u"Call"_s);
        QTRY_VERIFY(CardViews::find(harness, tasks, u"taskSchedule0"_s)->isVisible());
        QCOMPARE(CardViews::find(harness, tasks, u"taskSchedule0"_s)->property("title"), QVariant(u"Call"_s));
        // Ticked: struck through, greyed and without its button.
        QVERIFY(CardViews::click(harness, CardViews::find(harness, tasks, u"taskTick0"_s)));
        QTRY_VERIFY(rig.day.store->today().tasks.first().done);
        QQuickItem *field = CardViews::find(harness, tasks, u"taskField0"_s);
        QTRY_VERIFY(field->property("font").value<QFont>().strikeOut());
        // Each field is as tall as its line, so what was typed shows.
        for (int row = 0; row < 3; ++row) {
            QQuickItem *each = CardViews::find(harness, tasks, u"taskField%1"_s.arg(row));
            QVERIFY(each->height() >= each->property("contentHeight").toReal());
        }
        // The text is still "Call" here, so it is the tick alone that hides the button.
        QVERIFY(!CardViews::find(harness, tasks, u"taskSchedule0"_s)->isVisible());
        QCOMPARE(CardViews::find(harness, tasks, u"taskSymbol0"_s)->property("name"),
                 QVariant(u"checkmark.circle.fill"_s));
        QCOMPARE(CardViews::find(harness, tasks, u"taskPlaceholder1"_s)->property("text"),
                 QVariant(rig.card.placeholders().at(1)));
        QCOMPARE(QmlHarness::cutTexts(qobject_cast<QQuickItem *>(root)), QStringList());
        QVERIFY(!harness.snapshot(CardViews::pictureName(u"tasks"_s, dark, textSize, language)).isNull());
        // Taken back: the button returns.
        QVERIFY(CardViews::click(harness, CardViews::find(harness, tasks, u"taskTick0"_s)));
        QTRY_VERIFY(CardViews::find(harness, tasks, u"taskSchedule0"_s)->isVisible());
        // Comes last so that warnings from the typing, both clicks and the snapshot count too.
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestTasksCard)
#include "tst_taskscard.moc"

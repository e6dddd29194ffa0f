/*
 * Tests the habits page in two ways: as a model read through its sections, rows, tally, add sheet
 * and editor, and as QML in a window with real mouse clicks. Apart from the subtitle table, a test
 * builds a rig over settings in memory and a clock it sets itself, puts habits in the store, acts
 * through the model or the window, and reads back what the model shows or the store holds.
 * Settings that the store should start with must be written before the rig is built, and they must
 * outlive it. The window tests unload the QML while the rig still exists.
 */
#include "HabitsPageModel.h"
#include "TestMain.h"

#include "EssenceLedger.h"
#include "HabitIds.h"
#include "HabitStore.h"
#include "PageViews.h"
#include "PlanningPages.h"
#include "TodayStore.h"
#include "ViewSetting.h"

#include "Appearance.h"
#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "QmlHarness.h"
#include "SteppedAnimations.h"
#include "TempHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Weekdays run from Sunday as 1 to Saturday as 7, so Friday is 6 and this list makes a habit due
// every day.
const QList<int> everyDay{1, 2, 3, 4, 5, 6, 7};

// The habits page's model over a habit store in memory; Friday 14 March 2025 (weekday 6), 09:00, unless told.
struct HabitsPageRig
{
    explicit HabitsPageRig(Defaults &defaults,
                           const QDateTime &now = QDateTime(QDate(2025, 3, 14), QTime(9, 0), Qt::LocalTime))
        : defaults(defaults)
        , clock(now)
    {}

    // Held by reference, so a test can write stored habits and a log into the settings first, or
    // share those of a ViewSetting.
    Defaults &defaults;
    TempHome home;
    // Members are built in the order of declaration and take earlier ones: the ledger needs the
    // clock, the day store the ledger, the habit store both. Reordering them would hand out
    // objects that are not constructed yet.
    FakeClock clock;
    EssenceLedger essence{defaults, clock};
    TodayStore today{defaults, clock, home.paths(), essence};
    HabitStore store{defaults, clock, today, essence};
    // Filled by the page's callback and declared before the page, so it exists for as long as the
    // page can call. An entry holds the title, the request and then the facts; two strings mean
    // that no facts came.
    QList<QStringList> talks;
    // The callback captures this, so a rig has to stay where it was built.
    HabitsPageModel page{{store, clock, [this](const QString &title, const QStringList &facts, const QString &ask) {
                              talks.append(QStringList{title, ask} + facts);
                          }}};

    // Returns the habit as stored, for a test to pass to meet or to name by its id. The number
    // selects a fixed id, so each habit in one rig needs its own.
    Habit add(int n, const QString &name, HabitPart part, qint64 target = 1, QList<int> days = everyDay)
    {
        const Habit habit{idOf(n), name, u"checkmark.circle"_s, target, days, part};
        store.add(habit);
        return habit;
    }
    // Taps a habit up to its target on the days this many days back, then returns the clock to now.
    void meet(const Habit &habit, const QList<int> &daysBack)
    {
        // A tap counts for the day the clock shows. The clock is therefore moved for each day and
        // set back after the loop, or the page would go on showing a past day.
        const QDateTime now = clock.now();
        for (int back : daysBack) {
            clock.setNow(now.addDays(-back));
            // Exactly target taps lead from 0 to the target, so the day must not have a count yet.
            // With a target of 4 already reached, four more taps would give 0, 1, 2, 3.
            for (qint64 tap = 0; tap < habit.target; ++tap)
                store.tap(habit);
        }
        clock.setNow(now);
    }
    // The result is a snapshot: after a tap a test has to fetch the section or row again to see
    // the change.
    QVariantMap section(int index) const { return page.sections().at(index).toMap(); }
    QVariantMap row(int section, int index) const
    {
        // The parameter section hides the method of the same name, hence this->.
        return this->section(section).value(u"rows"_s).toList().at(index).toMap();
    }
};

// The habit rows on screen, in the visual tree under from.
QList<QQuickItem *> rows(QQuickItem *from)
{
    QList<QQuickItem *> found;
    // Depth first, in the order of the tree. Children that match or are hidden are searched too,
    // and isVisible is also false for an item whose parent is hidden.
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == u"habitRow"_s && child->isVisible())
            found.append(child);
        found += rows(child);
    }
    return found;
}

} // namespace

class TestHabitsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void subtitle_data()
    {
        QTest::addColumn<qint64>("target");
        QTest::addColumn<qint64>("streak");
        QTest::addColumn<qint64>("best");
        QTest::addColumn<bool>("due");
        QTest::addColumn<QString>("expected");
        QTest::newRow("rest day") << 1LL << 0LL << 0LL << false << u"1 per day · rest day"_s;
        // A rest day wins over both numbers: the run of 2 and the best of 4 are left out.
        QTest::newRow("rest day with a run") << 3LL << 2LL << 4LL << false << u"3 per day · rest day"_s;
        QTest::newRow("nothing yet") << 1LL << 0LL << 0LL << true << u"1 per day"_s;
        QTest::newRow("only a best") << 3LL << 0LL << 4LL << true << u"3 per day · best 4"_s;
        QTest::newRow("run below the best") << 1LL << 2LL << 5LL << true << u"1 per day · 2-day streak · best 5"_s;
        // The best is added only when it is above the current run: 5 against 2 shows in the row
        // before, 5 against 5 does not.
        QTest::newRow("run at the best") << 1LL << 5LL << 5LL << true << u"1 per day · 5-day streak"_s;
    }
    void subtitle()
    {
        QFETCH(qint64, target);
        QFETCH(qint64, streak);
        QFETCH(qint64, best);
        QFETCH(bool, due);
        QFETCH(QString, expected);
        QCOMPARE(HabitsPageModel::subtitle(target, streak, best, due), expected);
    }

    // The part of the day by the clock, and which section label is lit; any time never is.
    void partOfTheDay_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<bool>>("lit");
        // The times sit on both sides of each boundary: afternoon begins at 12:00 sharp, evening
        // at 17:00 sharp. The flags follow the section order, with any time last.
        QTest::newRow("11:59") << QTime(11, 59) << u"Morning"_s << QList<bool>{true, false, false, false};
        QTest::newRow("12:00") << QTime(12, 0) << u"Afternoon"_s << QList<bool>{false, true, false, false};
        QTest::newRow("16:59") << QTime(16, 59) << u"Afternoon"_s << QList<bool>{false, true, false, false};
        QTest::newRow("17:00") << QTime(17, 0) << u"Evening"_s << QList<bool>{false, false, true, false};
    }
    void partOfTheDay()
    {
        QFETCH(QTime, time);
        QFETCH(QString, name);
        QFETCH(QList<bool>, lit);
        MemoryDefaults defaults;
        HabitsPageRig rig(defaults, QDateTime(QDate(2025, 3, 14), time, Qt::LocalTime));
        // Added in a different order from the one expected, which shows that sections are ordered
        // by part of the day and not by when a habit was stored. Every part needs a habit here,
        // since a part without one gets no section.
        rig.add(1, u"Anything"_s, HabitPart::anytime);
        rig.add(2, u"Read"_s, HabitPart::evening);
        rig.add(3, u"Water"_s, HabitPart::morning);
        rig.add(4, u"Walk"_s, HabitPart::afternoon);
        QCOMPARE(rig.page.partName(), name);
        QList<bool> shown;
        QStringList order;
        for (const QVariant &section : rig.page.sections()) {
            shown.append(section.toMap().value(u"current"_s).toBool());
            order.append(section.toMap().value(u"name"_s).toString());
        }
        QCOMPARE(order, (QStringList{u"Morning"_s, u"Afternoon"_s, u"Evening"_s, u"Any time"_s}));
        QCOMPARE(shown, lit);
    }

    void emptyPage()
    {
        MemoryDefaults defaults;
        HabitsPageRig rig(defaults);
        // An empty store gives a tally with two zeros, not an empty text, and no sections at all
        // rather than four empty ones.
        QCOMPARE(rig.page.tally(), u"0 of 0 done"_s);
        QVERIFY(!rig.page.hasHabits());
        QVERIFY(rig.page.sections().isEmpty());
    }

    // A target of 4 on Friday: the arc and count follow the taps, the week dots the met and due days.
    void rowsFollowTheStore()
    {
        MemoryDefaults defaults;
        HabitsPageRig rig(defaults);
        const Habit lift = rig.add(1, u"Lift"_s, HabitPart::anytime, 4, {2, 4, 6});
        rig.add(2, u"Swim"_s, HabitPart::anytime, 1, {1});
        // Two days back is Wednesday the 12th and four is Monday the 10th, the last two due days
        // before today. They make the run of 2.
        rig.meet(lift, {2, 4});
        // The spy is attached after the preparation, so only signals from the tap below are
        // counted.
        QSignalSpy changed(&rig.page, &HabitsPageModel::changed);
        rig.page.tap(lift.id);
        QVERIFY(!changed.isEmpty());
        // One tap of four gives 0.25. The run stays at 2 while today is unfinished, and the best,
        // also 2, is not repeated in the subtitle.
        QVariantMap row = rig.row(0, 0);
        QCOMPARE(row.value(u"countText"_s).toString(), u"1/4"_s);
        QCOMPARE(row.value(u"progress"_s).toDouble(), 0.25);
        QCOMPARE(row.value(u"done"_s).toBool(), false);
        QCOMPARE(row.value(u"help"_s).toString(), u"Log one"_s);
        QCOMPARE(row.value(u"subtitle"_s).toString(), u"4 per day · 2-day streak"_s);
        for (int tap = 0; tap < 3; ++tap)
            rig.page.tap(lift.id);
        row = rig.row(0, 0);
        QCOMPARE(row.value(u"countText"_s).toString(), u"4/4"_s);
        QCOMPARE(row.value(u"done"_s).toBool(), true);
        QCOMPARE(row.value(u"help"_s).toString(), u"Done. Tap again to undo."_s);
        // One of one, although two habits are stored: Swim is due on Mondays only and stays out of
        // Friday's tally.
        QCOMPARE(rig.page.tally(), u"1 of 1 done"_s);
        // Saturday 8 to Friday 14 March: due and met on Monday, Wednesday and today.
        QList<bool> met, due;
        // The dots run from the oldest day to today, so index 2 is Monday, 4 is Wednesday and 6 is
        // Friday.
        for (const QVariant &dot : row.value(u"dots"_s).toList()) {
            met.append(dot.toMap().value(u"met"_s).toBool());
            due.append(dot.toMap().value(u"due"_s).toBool());
        }
        QCOMPARE(met, (QList<bool>{false, false, true, false, true, false, true}));
        QCOMPARE(due, (QList<bool>{false, false, true, false, true, false, true}));
        // The fifth tap on a target of 4 wraps the count to 0, which is the undo the help text
        // speaks of.
        rig.page.tap(lift.id);
        QCOMPARE(rig.row(0, 0).value(u"countText"_s).toString(), u"0/4"_s);
        QCOMPARE(rig.row(0, 0).value(u"progress"_s).toDouble(), 0.0);

        // A habit that is not due today still has its row, in the section it shares with Lift.
        const QVariantMap swim = rig.row(0, 1);
        QCOMPARE(swim.value(u"due"_s).toBool(), false);
        QCOMPARE(swim.value(u"subtitle"_s).toString(), u"1 per day · rest day"_s);

        // Swim keeps the section in place after Lift is gone; only the second removal empties the
        // list.
        rig.page.remove(lift.id);
        QCOMPARE(rig.page.sections().size(), 1);
        rig.page.remove(idOf(2));
        QVERIFY(rig.page.sections().isEmpty());
        QVERIFY(!rig.page.hasHabits());
    }

    // Counts from stored data outside 0 to the target draw an empty or a full arc.
    void progressStaysOnTheRing_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<double>("progress");
        // With the target of 2 used below, -3 would come to -1.5 and 9 to 4.5, so the progress has
        // to be clamped at both ends.
        QTest::newRow("below zero") << -3LL << 0.0;
        QTest::newRow("over the target") << 9LL << 1.0;
    }
    void progressStaysOnTheRing()
    {
        QFETCH(qint64, count);
        QFETCH(double, progress);
        MemoryDefaults defaults;
        // Written before the rig, because the store is constructed with it. Taps could not produce
        // these counts, as they stay between 0 and the target.
        defaults.setData(u"habitsV1"_s,
                         QJsonDocument(QJsonArray{Habit{idOf(1), u"Walk"_s, u"figure.walk"_s, 2}.toJson()}).toJson());
        // The log maps a day in ISO form to an object that maps habit ids to counts.
        defaults.setData(u"habitLogV1"_s,
                         QJsonDocument(QJsonObject{{u"2025-03-14"_s, QJsonObject{{idOf(1), count}}}}).toJson());
        HabitsPageRig rig(defaults);
        QCOMPARE(rig.row(0, 0).value(u"progress"_s).toDouble(), progress);
    }

    void talkItThrough()
    {
        MemoryDefaults defaults;
        HabitsPageRig rig(defaults);
        rig.add(1, u"Swim"_s, HabitPart::anytime, 1, {1});
        // Swim is not due on this Friday, so the first talk has no facts to give and only the
        // title and the request arrive.
        rig.page.talk();
        rig.add(2, u"Journal"_s, HabitPart::evening);
        rig.page.talk();
        QCOMPARE(rig.talks,
                 (QList<QStringList>{{u"Habits"_s, u"Help me with my habits. "_s},
                                     {u"Habits"_s, u"Help me with my habits. "_s,
                                      u"[VELLMORA HABITS] My habits today, 0 of 1 done: Journal: 0/1 today."_s}}));
    }

    // "Add" is open while a tile is picked or the own habit has more than spaces and tabs.
    void canAdd_data()
    {
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("canAdd");
        QTest::newRow("nothing") << QStringList{} << u""_s << false;
        QTest::newRow("blanks and tabs") << QStringList{} << u" \t "_s << false;
        QTest::newRow("a line break counts") << QStringList{} << u"\n"_s << true;
        QTest::newRow("a name") << QStringList{} << u"Stretch"_s << true;
        QTest::newRow("a tile, whatever the name") << QStringList{u"Train"_s} << u"  "_s << true;
        // toggle is its own inverse: the second pick takes back the first and leaves nothing to
        // add.
        QTest::newRow("a tile picked twice is off") << QStringList{u"Train"_s, u"Train"_s} << u""_s << false;
    }
    void canAdd()
    {
        QFETCH(QStringList, picked);
        QFETCH(QString, name);
        QFETCH(bool, canAdd);
        MemoryDefaults defaults;
        HabitsPageRig rig(defaults);
        AddHabitsSheetModel &sheet = *rig.page.adding();
        for (const QString &tile : picked)
            sheet.toggle(tile);
        sheet.custom()->setName(name);
        QCOMPARE(sheet.canAdd(), canAdd);
    }

    void addingHabits()
    {
        MemoryDefaults defaults;
        HabitsPageRig rig(defaults);
        rig.add(1, u"Hydrate + electrolytes"_s, HabitPart::morning);
        AddHabitsSheetModel &sheet = *rig.page.adding();
        sheet.reset();
        QStringList offered;
        for (const QVariant &tile : sheet.suggestions())
            offered.append(tile.toMap().value(u"key"_s).toString());
        // The stored habit has the name of one of the ten suggestions, and a name already in the
        // store is not offered again, which leaves 9.
        QCOMPARE(offered.size(), 9);
        QVERIFY(!offered.contains(u"Hydrate + electrolytes"_s));
        // Journal is picked before Train, yet Train is stored first: picks are added in the order
        // of the suggestions, with the own habit last.
        sheet.toggle(u"Journal"_s);
        sheet.toggle(u"Train"_s);
        sheet.custom()->setName(u" Stretch"_s);
        sheet.add();
        const QList<Habit> &habits = rig.store.habits();
        QCOMPARE(habits.size(), 4);
        QCOMPARE(habits.at(1).name, u"Train"_s);
        QCOMPARE(habits.at(1).days, (QList<int>{2, 3, 4, 5, 6, 7}));
        QCOMPARE(habits.at(1).part, HabitPart::anytime);
        QCOMPARE(habits.at(2).name, u"Journal"_s);
        QCOMPARE(habits.at(2).part, HabitPart::evening);
        // The own habit keeps its leading space. Its id is made fresh and so is taken from the
        // result; all other fields must equal the defaults of Habit.
        QCOMPARE(habits.at(3), (Habit{habits.at(3).id, u" Stretch"_s}));
        QVERIFY(habits.at(1).id != habits.at(2).id);
        // The sheet starts over.
        QVERIFY(!sheet.canAdd());
        QVERIFY(sheet.custom()->name().isEmpty());
        // A new draft needs a new id. With the old one, a second own habit would share the id that
        // edit, remove and the log go by.
        QVERIFY(sheet.custom()->habit().id != habits.at(3).id);
    }

    void editingAHabit()
    {
        MemoryDefaults defaults;
        HabitsPageRig rig(defaults);
        const Habit walk = rig.add(1, u"Walk"_s, HabitPart::anytime, 1, {2, 4});
        HabitEditorModel &editor = *rig.page.editor();
        // edit answers false for an id that no stored habit has.
        QVERIFY(!rig.page.edit(idOf(7)));
        QVERIFY(rig.page.edit(walk.id));
        HabitDraft &draft = *editor.draft();
        // The last due day stays; the stepper stops at 1 and at 20.
        draft.toggleDay(2);
        draft.toggleDay(4);
        // From days 2 and 4 the first toggle leaves only 4, and the second is ignored. The flags
        // begin with Sunday, so weekday 4 is at index 3.
        QCOMPARE(draft.days(), (QList<bool>{false, false, false, true, false, false, false}));
        draft.toggleDay(1);
        // Day 1 was added last but comes first: the days stay in ascending order.
        QCOMPARE(draft.habit().days, (QList<int>{1, 4}));
        draft.setTarget(0);
        QCOMPARE(draft.target(), 1);
        QVERIFY(!draft.canLower());
        draft.setTarget(25);
        QCOMPARE(draft.target(), 20);
        QVERIFY(!draft.canRaise());
        QCOMPARE(draft.targetText(), u"20 per day"_s);
        draft.setName(u" \t"_s);
        QVERIFY(!draft.named());
        // A blank name blocks the whole save, not just the name. The changed days and target stay
        // in the draft and reach the store with the next save.
        editor.save();
        QCOMPARE(rig.store.habits(), QList<Habit>{walk});
        draft.setName(u"Walk far"_s);
        draft.setPart(int(HabitPart::evening));
        editor.save();
        QCOMPARE(rig.store.habits().first(),
                 (Habit{walk.id, u"Walk far"_s, walk.symbol, 20, {1, 4}, HabitPart::evening}));

        // Saving a habit removed meanwhile stores nothing.
        QVERIFY(rig.page.edit(walk.id));
        rig.store.remove(walk.id);
        // Taken after the removal, so a habit brought back by the save would show as a difference
        // in the stored bytes.
        const auto stored = defaults.data(u"habitsV1"_s);
        editor.draft()->setName(u"Back again"_s);
        editor.save();
        QVERIFY(rig.store.habits().isEmpty());
        QCOMPARE(defaults.data(u"habitsV1"_s), stored);
    }

    // "Delete habit" in a row's menu removes the habit at once: its section goes with its last row.
    void deletingFromTheRowMenu()
    {
        // Owns the settings the rig refers to, so it is declared first and destroyed last.
        ViewSetting setting(u"standard"_s, u"en"_s);
        HabitsPageRig rig(setting.defaults);
        rig.add(1, u"Water"_s, HabitPart::morning);
        rig.add(2, u"Read"_s, HabitPart::evening);
        PageViews views;
        views.add(Page::Id::Habits, PlanningPages::habits(), rig.page);
        QmlHarness harness;
        QObject *root =
            harness.loadPage(PlanningPages::habits().source, views.properties(int(Page::Id::Habits)), {980, 760});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *page = harness.item(u"habitsPage"_s);
        QTRY_COMPARE(rows(page).size(), 2);
        QQuickItem *water = rows(page).first();
        QTest::mouseClick(harness.window(), Qt::RightButton, {}, water->mapToScene({300, 20}).toPoint());
        QQuickItem *remove = nullptr;
        // The search starts at the window's content item, since a menu need not lie under the
        // page's item. Each retry looks again, as the entry may not exist until the menu opens.
        QTRY_VERIFY((remove = QmlHarness::visualItem(harness.window()->contentItem(), u"deleteHabit"_s)));
        // The click point is computed from the entry's size, so the entry has to be laid out
        // before it is clicked.
        QTRY_VERIFY(remove->isVisible() && remove->width() > 0);
        QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                          remove->mapToScene({remove->width() / 2, remove->height() / 2}).toPoint());
        QTRY_COMPARE(rig.store.habits().size(), 1);
        QCOMPARE(rig.store.habits().first().name, u"Read"_s);
        QTRY_COMPARE(rows(page).size(), 1);
        QCOMPARE(rig.page.sections().size(), 1);
        VERIFY_NO_QML_WARNINGS(harness);
        harness.unload();
    }

    void renders_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        // The rows differ in at least one part of the file name built at the end, so no snapshot
        // overwrites another.
        QTest::newRow("empty, dark") << u"empty"_s << QTime(9, 0) << true << u"standard"_s << u"en"_s;
        QTest::newRow("morning, dark") << u"habits"_s << QTime(9, 0) << true << u"standard"_s << u"en"_s;
        QTest::newRow("afternoon, light") << u"habits"_s << QTime(14, 0) << false << u"standard"_s << u"en"_s;
        QTest::newRow("evening, German, larger") << u"habits"_s << QTime(20, 0) << true << u"larger"_s << u"de"_s;
        QTest::newRow("add sheet, dark") << u"adding"_s << QTime(9, 0) << true << u"standard"_s << u"en"_s;
        QTest::newRow("add sheet, German, light") << u"adding"_s << QTime(9, 0) << false << u"larger"_s << u"de"_s;
        QTest::newRow("editor, dark") << u"editing"_s << QTime(9, 0) << true << u"standard"_s << u"en"_s;
        QTest::newRow("editor, light") << u"editing"_s << QTime(9, 0) << false << u"standard"_s << u"en"_s;
    }
    void renders()
    {
        QFETCH(QString, state);
        QFETCH(QTime, time);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        ViewSetting setting(textSize, language);
        HabitsPageRig rig(setting.defaults, QDateTime(QDate(2025, 3, 14), time, Qt::LocalTime));
        if (state != u"empty"_s) {
            const Habit water = rig.add(1, u"Hydrate + electrolytes"_s, HabitPart::morning);
            rig.add(2, u"Walk 8–12k steps"_s, HabitPart::afternoon, 3);
            const Habit journal = rig.add(3, u"Journal"_s, HabitPart::evening);
            // Due on every day but Sunday and Friday, so on this Friday the page has a rest day to
            // draw.
            rig.add(4, u"Train"_s, HabitPart::anytime, 1, {2, 3, 4, 5, 7});
            // Met today and on the three days before, missed four days back: a run of 4. Journal
            // is met on six days but not today, which puts a finished and an open habit side by
            // side.
            rig.meet(water, {0, 1, 2, 3, 5});
            rig.meet(journal, {1, 2, 3, 4, 5, 6});
        }
        PageViews views;
        views.add(Page::Id::Habits, PlanningPages::habits(), rig.page);
        QmlHarness harness;
        SteppedAnimations animations;
        QObject *root =
            harness.loadPage(PlanningPages::habits().source, views.properties(int(Page::Id::Habits)), {980, 760});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *page = harness.item(u"habitsPage"_s);
        QVERIFY(page);
        if (state == u"habits"_s) {
            // The afternoon habit's ring, tapped on screen, counts one.
            QQuickItem *ring = nullptr;
            // Found by the habit's id and not by position, because the rows are grouped by part of
            // the day.
            for (QQuickItem *row : rows(page)) {
                if (row->property("habit").toMap().value(u"id"_s) == idOf(2))
                    ring = QmlHarness::visualItem(row, u"habitTap"_s);
            }
            QVERIFY(ring);
            QCOMPARE(rows(page).size(), 4);
            const QPointF centre = ring->mapToScene(QPointF(ring->width() / 2, ring->height() / 2));
            QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
            // Walk was stored second, hence at(1). One tap of its target of 3 leaves the ring
            // partly filled for the snapshot.
            QTRY_COMPARE(rig.store.count(rig.store.habits().at(1), rig.clock.now()), 1);
        }
        if (state == u"adding"_s) {
            QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                              QmlHarness::visualItem(page, u"newHabit"_s)->mapToScene({10, 10}).toPoint());
            QTRY_VERIFY(harness.find(u"addHabitsSheet"_s)->property("opened").toBool());
            rig.page.adding()->toggle(u"Journal"_s);
            rig.page.adding()->toggle(u"Move, walk or stretch"_s);
        }
        if (state == u"editing"_s) {
            // A QML function without typed parameters takes QVariant arguments when called from
            // C++, so the id is passed as one.
            QVERIFY(QMetaObject::invokeMethod(page, "openEditor", Q_ARG(QVariant, idOf(2))));
            QTRY_VERIFY(harness.find(u"habitEditor"_s)->property("opened").toBool());
            // Confirms that the editor holds the right habit and has not merely opened.
            QCOMPARE(rig.page.editor()->draft()->name(), u"Walk 8–12k steps"_s);
        }
        // The segments' pill and the buttons settle.
        animations.step(std::chrono::milliseconds(800));
        // The dark editor, for example, is saved as habits-editing-0900-dark-standard-en.png.
        const QImage image = harness.snapshot(u"habits-%1-%2-%3-%4-%5.png"_s.arg(
            state, time.toString(u"HHmm"_s), dark ? u"dark"_s : u"light"_s, textSize, language));
        QVERIFY(!image.isNull());
        VERIFY_NO_QML_WARNINGS(harness);
        harness.unload();
    }
};

VQ_TEST_MAIN(TestHabitsPage)
#include "tst_habitspage.moc"

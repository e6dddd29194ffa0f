/*
 * Checks what the user sees of the day score: DayScoreModel's formatting helpers, its part titles
 * in several interface languages, and two QML views loaded with a real model. The view tests store
 * a day, open the store, build the model on it, pass that model to the QML root as scoreModel, and
 * then find items by objectName to compare texts, colours and sizes. The breakdown test also
 * changes the store after loading, to see the change travel through the model into the rows. Both
 * view tests end by requiring that QML raised no warnings.
 */
#include "DayFixture.h"
#include "FixedTally.h"
#include "DayScoreModel.h"
#include "TestMain.h"

#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "InterfaceLanguage.h"
#include "MemoryDefaults.h"
#include "QmlHarness.h"

#include <QJSValue>
#include <QLocale>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Repeater rows are visual children only, so the search walks the item tree.
QQuickItem *child(QQuickItem *item, const QString &name)
{
    // A null start gives a null result, so nested lookups pass a missing parent on instead of
    // dereferencing it here. Callers that read a property from the result still need the item to
    // exist.
    if (!item)
        return nullptr;
    // Depth first: an item's whole subtree is searched before its next sibling, and the first
    // match wins. Names such as "symbol", "points" and "hint" occur in several rows, so a search
    // for them has to start at the row and not at the root.
    for (QQuickItem *inner : item->childItems()) {
        if (inner->objectName() == name)
            return inner;
        if (QQuickItem *found = child(inner, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TestDayScoreViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the first test. The weekday names and letters expected below are English, so the
    // default locale is fixed instead of being taken from the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Only a share of 0 gives the empty circle and a full share the tick; 0.01 already counts as
    // partly done.
    void symbolByShare_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("complete") << 1.0 << "checkmark.circle.fill";
        QTest::newRow("half") << 0.5 << "circle.lefthalf.filled";
        QTest::newRow("a little") << 0.01 << "circle.lefthalf.filled";
        QTest::newRow("nothing") << 0.0 << "circle";
    }
    void symbolByShare()
    {
        QFETCH(double, share);
        QFETCH(QString, symbol);
        QCOMPARE(DayScoreModel::symbolName(share), symbol);
    }

    void pointsAndBars()
    {
        // The divisor is 3.0 because 2 / 3 would be integer division and give 0. 10 * 2 / 3 = 6.67
        // is shown as 7, the same rounding that the score uses.
        QCOMPARE(DayScoreModel::pointsText({QStringLiteral("tasks"), {}, 10, 2 / 3.0, {}}), QStringLiteral("7/10"));
        QCOMPARE(DayScoreModel::pointsText({QStringLiteral("kept"), {}, 10, 0.5, {}}), QStringLiteral("5/10"));
        QCOMPARE(DayScoreModel::barHeight(0), 3.0);
        // Bars grow by 0.4 per point up to 40, but never get lower than 3: a score of 5 would give
        // 2 and is raised to 3, so even a zero day leaves a visible mark.
        QCOMPARE(DayScoreModel::barHeight(5), 3.0);
        QCOMPARE(DayScoreModel::barHeight(50), 20.0);
        QCOMPARE(DayScoreModel::barHeight(100), 40.0);
        QCOMPARE(DayScoreModel::helpText(QDate(2025, 6, 30), 72), QStringLiteral("Monday: 72"));
        QCOMPARE(DayScoreModel::letter(QDate(2025, 6, 30)), QStringLiteral("M"));
    }

    // Every title reaches the view in the interface language, the counted ones in the form their count takes.
    void titlesInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("habitsDone");
        QTest::addColumn<int>("habitsDue");
        QTest::addColumn<int>("tasksDone");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::newRow("intention set") << u"de"_s << 0 << 0 << 0 << u"intention"_s << u"Vorsatz festgelegt"_s;
        QTest::newRow("intention kept") << u"de"_s << 0 << 0 << 0 << u"kept"_s << u"Vorsatz eingehalten"_s;
        QTest::newRow("check-in") << u"de"_s << 0 << 0 << 0 << u"zovoz"_s << u"Ridid-Check-in"_s;
        QTest::newRow("morning journal") << u"de"_s << 0 << 0 << 0 << u"am"_s << u"Morgenjournal"_s;
        QTest::newRow("evening journal") << u"de"_s << 0 << 0 << 0 << u"pm"_s << u"Abendjournal"_s;
        QTest::newRow("no habits due") << u"de"_s << 0 << 0 << 0 << u"habits"_s << u"Gewohnheiten (keine fällig)"_s;
        // The form follows the number of habits due, not the number done, so this row has one due
        // and none done.
        QTest::newRow("habits, one due") << u"de"_s << 0 << 1 << 0 << u"habits"_s << u"Gewohnheiten: 0 von 1"_s;
        QTest::newRow("habits, several due") << u"de"_s << 2 << 5 << 0 << u"habits"_s << u"Gewohnheiten: 2 von 5"_s;
        QTest::newRow("a practice") << u"de"_s << 0 << 0 << 0 << u"practice"_s << u"Eine Praxis"_s;
        QTest::newRow("three things, one done") << u"de"_s << 0 << 0 << 1 << u"tasks"_s << u"3 Dinge: 1 von 3"_s;
        QTest::newRow("three things, none done") << u"de"_s << 0 << 0 << 0 << u"tasks"_s << u"3 Dinge: 0 von 3"_s;
        // The next three rows use languages with three plural forms and pick a different one each:
        // 1 in Russian takes the singular, 3 in Polish the form for few, and 21 in Romanian the
        // form for larger numbers.
        QTest::newRow("three forms, one due") << u"ru"_s << 1 << 1 << 0 << u"habits"_s << u"Привычки: 1 из 1"_s;
        QTest::newRow("three forms, few due") << u"pl"_s << 2 << 3 << 0 << u"habits"_s << u"Nawyki: 2 z 3"_s;
        QTest::newRow("three forms, many due") << u"ro"_s << 3 << 21 << 0 << u"habits"_s << u"Obiceiuri: 3 din 21"_s;
        // Japanese has a single form, so here the row checks the wording and the placing of both
        // numbers.
        QTest::newRow("one form") << u"ja"_s << 0 << 0 << 2 << u"tasks"_s << u"3つのこと：2/3"_s;
        QTest::newRow("English") << u"en"_s << 2 << 5 << 1 << u"habits"_s << u"Habits 2 of 5"_s;
    }
    void titlesInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, habitsDone);
        QFETCH(int, habitsDue);
        QFETCH(int, tasksDone);
        QFETCH(QString, id);
        QFETCH(QString, title);
        DayFixture f;
        TodayDay day;
        for (int i = 0; i < 3; ++i)
            day.tasks.append({QString::number(i), i < tasksDone});
        f.storeDays({{TodayStore::dayKey(f.clock.now()), day}});
        TodayStore &store = f.open();
        FixedTally tally;
        tally.count = {habitsDone, habitsDue};
        MemoryDefaults settings;
        // Not used by name again: it is kept as a local so that the language applies from before
        // the model is built until its parts have been read.
        const InterfaceLanguage speaking(settings, language);
        const DayScoreModel model(store, &tally);

        // If no part has the wanted id the map stays empty, and the comparison fails on an empty
        // label.
        QVariantMap row;
        for (const QVariant &part : model.parts()) {
            if (part.toMap().value(QStringLiteral("id")).toString() == id)
                row = part.toMap();
        }
        QCOMPARE(row.value(QStringLiteral("label")).toString(), title);
    }

    // One record gives a partly done, a complete and an open row at once: "half" for the kept
    // part, a null tally for habits, and no tasks done.
    void breakdownShowsEachPart()
    {
        DayFixture f;
        TodayDay day;
        day.intention = QStringLiteral("x");
        day.outcome = QStringLiteral("half");
        f.storeDays({{TodayStore::dayKey(f.clock.now()), day}});
        TodayStore &store = f.open();
        FakeMotionSettings motion;
        DesignSystem design(f.defaults, motion);
        DayScoreModel model(store, nullptr);

        // Declared after the model, the design and the store, so it is destroyed before them, and
        // they outlive the QML engine side that refers to them.
        QmlHarness harness;
        QObject *loaded = harness.load(QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Day/DayScoreBreakdown.qml")),
                                       {{QStringLiteral("scoreModel"), QVariant::fromValue(&model)}});
        // Leaves the test when loading fails, with the collected QML warnings as the message,
        // before the null object is used.
        QVERIFY2(loaded, qPrintable(harness.warningText()));
        auto *root = qobject_cast<QQuickItem *>(loaded);
        QCOMPARE(child(root, QStringLiteral("eyebrow"))->property("text").toString(), QStringLiteral("TODAY'S SCORE"));

        // Half kept: the half circle in gold, its points, and no hint once an outcome is recorded.
        QQuickItem *kept = child(root, QStringLiteral("part_kept"));
        // Checked first because the lines below dereference items found inside this row.
        QVERIFY(kept);
        QCOMPARE(child(kept, QStringLiteral("symbol"))->property("name").toString(),
                 QStringLiteral("circle.lefthalf.filled"));
        QCOMPARE(child(kept, QStringLiteral("symbol"))->property("color").value<QColor>().rgba(),
                 design.theme().goldSoft().rgba());
        QCOMPARE(child(kept, QStringLiteral("points"))->property("text").toString(), QStringLiteral("5/10"));
        QVERIFY(!child(kept, QStringLiteral("hint"))->isVisible());

        // Nothing due: the habits part is complete, in gold, without a hint.
        QQuickItem *habits = child(root, QStringLiteral("part_habits"));
        QCOMPARE(child(habits, QStringLiteral("label"))->property("text").toString(),
                 QStringLiteral("Habits (none due)"));
        QCOMPARE(child(habits, QStringLiteral("symbol"))->property("name").toString(),
                 QStringLiteral("checkmark.circle.fill"));
        QCOMPARE(child(habits, QStringLiteral("points"))->property("text").toString(), QStringLiteral("30/30"));
        QCOMPARE(child(habits, QStringLiteral("points"))->property("color").value<QColor>().rgba(),
                 design.theme().goldSoft().rgba());
        QVERIFY(!child(habits, QStringLiteral("hint"))->isVisible());

        // An open part shows its hint on a second line.
        QQuickItem *tasks = child(root, QStringLiteral("part_tasks"));
        // isVisible reports effective visibility, so this also fails if a parent of the hint is
        // hidden.
        QVERIFY(child(tasks, QStringLiteral("hint"))->isVisible());
        QCOMPARE(child(tasks, QStringLiteral("hint"))->property("text").toString(),
                 QStringLiteral("Finish one of your 3 things"));
        QCOMPARE(child(tasks, QStringLiteral("points"))->property("text").toString(), QStringLiteral("0/10"));

        // A change of the day redraws the rows.
        store.notePractice(QStringLiteral("pray"));
        // The row is looked up again from the root, since a redraw may replace the items and leave
        // an earlier pointer dangling.
        QCOMPARE(
            child(child(root, QStringLiteral("part_practice")), QStringLiteral("points"))->property("text").toString(),
            QStringLiteral("10/10"));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // Yesterday has everything but the habit, so it scores 100 - 30 = 70; the other six days score
    // 0. That gives one bar of real height among bars at the minimum.
    void weekBarsDrawTodayWithTheGradient()
    {
        DayFixture f;
        FixedTally tally;
        tally.count = {0, 1}; // a habit due and not done: an empty day scores 0
        TodayDay full;
        full.intention = QStringLiteral("x");
        full.outcome = QStringLiteral("kept");
        // A default check-in is enough: the part asks whether one exists, and the 70 points
        // expected for this day include it.
        full.checkin = TodayDay::Checkin{};
        full.am = QStringLiteral("a");
        full.pm = QStringLiteral("p");
        full.practices = QStringList{QStringLiteral("pray")};
        full.tasks = {{QStringLiteral("1"), true}, {QStringLiteral("2"), true}, {QStringLiteral("3"), true}};
        f.storeDays({{TodayStore::dayKey(f.clock.now().addDays(-1)), full}});
        TodayStore &store = f.open();
        FakeMotionSettings motion;
        DesignSystem design(f.defaults, motion);
        DayScoreModel model(store, &tally);

        QmlHarness harness;
        QObject *loaded = harness.load(QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Day/ScoreWeekBars.qml")),
                                       {{QStringLiteral("scoreModel"), QVariant::fromValue(&model)}});
        QVERIFY2(loaded, qPrintable(harness.warningText()));
        auto *root = qobject_cast<QQuickItem *>(loaded);
        QCOMPARE(root->property("implicitHeight").toReal(), 54.0);

        QStringList letters;
        for (int i = 0; i < 7; ++i) {
            QQuickItem *bar = child(root, QStringLiteral("bar_%1").arg(i));
            QVERIFY(bar);
            letters.append(child(bar, QStringLiteral("letter"))->property("text").toString());
            QQuickItem *capsule = child(bar, QStringLiteral("capsule"));
            QCOMPARE(capsule->width(), 8.0);
            // Rectangle's gradient property is a JavaScript value, and toQObject returns null when
            // no gradient is set.
            const bool gradient = capsule->property("gradient").value<QJSValue>().toQObject() != nullptr;
            // Index 6 is today, the last of the seven bars, and the only one allowed a gradient.
            QCOMPARE(gradient, i == 6);
            if (!gradient) {
                const QColor colour = capsule->property("color").value<QColor>();
                // rgb() leaves the alpha out, so the base colour is compared here and the opacity
                // on its own below. The tolerance of 0.01 covers the rounding of 0.35 to a colour
                // channel.
                QCOMPARE(colour.rgb(), design.theme().gold().rgb());
                QVERIFY(qAbs(colour.alphaF() - 0.35) < 0.01);
            }
        }
        // Tuesday to Monday, oldest first. This relies on the fixture's default clock standing on
        // a Monday, and a different default date would shift the letters.
        QCOMPARE(letters.join(QString()), QStringLiteral("TWTFSSM"));
        // Yesterday's 70 points give 28 of the full 40.
        QCOMPARE(child(child(root, QStringLiteral("bar_5")), QStringLiteral("capsule"))->height(), 40.0 * 70 / 100);
        // Today has no record and a habit still due, so its score is 0 and the bar gets the
        // minimum height.
        QCOMPARE(child(child(root, QStringLiteral("bar_6")), QStringLiteral("capsule"))->height(), 3.0);
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestDayScoreViews)
#include "tst_dayscoreviews.moc"

#include "DayFixture.h"
#include "DayScoreModel.h"
#include "HabitTally.h"
#include "TestMain.h"

#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "QmlHarness.h"

#include <QJSValue>
#include <QLocale>
#include <QQuickItem>
#include <QTest>

namespace {

struct FixedTally : HabitTally
{
    Count todayTally(const QDateTime &) const override { return count; }
    Count count;
};

// Repeater rows are visual children only, so the search walks the item tree.
QQuickItem *child(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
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
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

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
        QCOMPARE(DayScoreModel::pointsText({QStringLiteral("tasks"), {}, 10, 2 / 3.0, {}}), QStringLiteral("7/10"));
        QCOMPARE(DayScoreModel::pointsText({QStringLiteral("kept"), {}, 10, 0.5, {}}), QStringLiteral("5/10"));
        QCOMPARE(DayScoreModel::barHeight(0), 3.0);
        QCOMPARE(DayScoreModel::barHeight(5), 3.0);
        QCOMPARE(DayScoreModel::barHeight(50), 20.0);
        QCOMPARE(DayScoreModel::barHeight(100), 40.0);
        QCOMPARE(DayScoreModel::helpText(QDate(2025, 6, 30), 72), QStringLiteral("Monday: 72"));
        QCOMPARE(DayScoreModel::letter(QDate(2025, 6, 30)), QStringLiteral("M"));
    }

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

        QmlHarness harness;
        QObject *loaded = harness.load(QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Day/DayScoreBreakdown.qml")),
                                       {{QStringLiteral("scoreModel"), QVariant::fromValue(&model)}});
        QVERIFY2(loaded, qPrintable(harness.warningText()));
        auto *root = qobject_cast<QQuickItem *>(loaded);
        QCOMPARE(child(root, QStringLiteral("eyebrow"))->property("text").toString(), QStringLiteral("TODAY'S SCORE"));

        // Half kept: the half circle in gold, its points, and no hint once an outcome is recorded.
        QQuickItem *kept = child(root, QStringLiteral("part_kept"));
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
        QVERIFY(child(tasks, QStringLiteral("hint"))->isVisible());
        QCOMPARE(child(tasks, QStringLiteral("hint"))->property("text").toString(),
                 QStringLiteral("Finish one of your 3 things"));
        QCOMPARE(child(tasks, QStringLiteral("points"))->property("text").toString(), QStringLiteral("0/10"));

        // A change of the day redraws the rows.
        store.notePractice(QStringLiteral("pray"));
        QCOMPARE(
            child(child(root, QStringLiteral("part_practice")), QStringLiteral("points"))->property("text").toString(),
            QStringLiteral("10/10"));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void weekBarsDrawTodayWithTheGradient()
    {
        DayFixture f;
        FixedTally tally;
        tally.count = {0, 1}; // a habit due and not done: an empty day scores 0
        TodayDay full;
        full.intention = QStringLiteral("x");
        full.outcome = QStringLiteral("kept");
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
            const bool gradient = capsule->property("gradient").value<QJSValue>().toQObject() != nullptr;
            QCOMPARE(gradient, i == 6);
            if (!gradient) {
                const QColor colour = capsule->property("color").value<QColor>();
                QCOMPARE(colour.rgb(), design.theme().gold().rgb());
                QVERIFY(qAbs(colour.alphaF() - 0.35) < 0.01);
            }
        }
        QCOMPARE(letters.join(QString()), QStringLiteral("TWTFSSM"));
        QCOMPARE(child(child(root, QStringLiteral("bar_5")), QStringLiteral("capsule"))->height(), 40.0 * 70 / 100);
        QCOMPARE(child(child(root, QStringLiteral("bar_6")), QStringLiteral("capsule"))->height(), 3.0);
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestDayScoreViews)
#include "tst_dayscoreviews.moc"

/*
 * Checks how a day's record and the habit counts turn into the eight score parts, the 0 to 100
 * total, the usual score, the last week and the lead text. Most tests follow one path: fill
 * TodayDay values, write them under keys from TodayStore::dayKey with storeDays, then open the
 * store, build a DayScore on it and ask for results at the fixture's clock time. Storing comes
 * before opening in each test that has records. Habits come from a FixedTally whose count the test
 * sets, or from a null tally, which makes the habits part full.
 */
#include "DayFixture.h"
#include "FixedTally.h"
#include "DayScore.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Keeps the order of the parts, so one comparison checks both the values and their positions.
QList<double> shares(const QList<DayScorePart> &parts)
{
    QList<double> result;
    for (const auto &part : parts)
        result.append(part.share);
    return result;
}

// The id must be present, because the result of the search is dereferenced without a check. The
// returned reference points into the caller's list, so that list has to be a named variable that
// outlives it.
const DayScorePart &part(const QList<DayScorePart> &parts, const QString &id)
{
    return *std::find_if(parts.cbegin(), parts.cend(), [&id](const DayScorePart &p) { return p.id == id; });
}

} // namespace

class TestDayScore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aDayWithoutRecordOrHabitsScoresThirty()
    {
        DayFixture f;
        TodayStore &store = f.open();
        // With a null tally the habits part has share 1, which alone gives the 30 points expected
        // below.
        const DayScore score(store, nullptr);
        const auto parts = score.parts(f.clock.now());
        QStringList ids;
        for (const auto &p : parts)
            ids.append(p.id);
        QCOMPARE(ids.join(u','), QStringLiteral("intention,kept,zovoz,am,pm,habits,practice,tasks"));
        QCOMPARE(shares(parts), (QList<double>{0, 0, 0, 0, 0, 1, 0, 0}));
        QCOMPARE(score.score(f.clock.now()), 30);
        // Scoring must only read: asking for a day without a record may not create one.
        QVERIFY(store.days().isEmpty());
        // Seven parts have share 0 here, yet the line names just four hints, so an open part
        // doesn't guarantee a place in the text. With no stored days there is no usual score, and
        // the line has no clause for it.
        QCOMPARE(score.leads(),
                 QStringList{QStringLiteral("[VELLMORA DAY SCORE] My Day score so far: 30/100. Still open today: "
                                            "Set today's intention, Rate how aligned you feel, Answer the morning "
                                            "questions, Write tonight's reflection.")});
    }

    // Each part is rounded by itself before the sum.
    void partPoints_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("tasksDone");
        QTest::addColumn<HabitTally::Count>("habits");
        QTest::addColumn<int>("score");
        QTest::newRow("half kept 5") << "half" << 0 << HabitTally::Count{0, 0} << 45; // 10 intention + 5 + 30
        // letGo earns nothing for the kept part, so this is 10 + 0 + 30 plus one task: 10 / 3 =
        // 3.33, rounded to 3.
        QTest::newRow("one of three tasks 3") << "letGo" << 1 << HabitTally::Count{0, 0} << 43;
        // Outcomes are matched by case: "Kept" earns 0, and the total is 10 + 0 + 30 + 7, since
        // 6.67 rounds up. If it matched, the score would be 57.
        QTest::newRow("two of three tasks 7") << "Kept" << 2 << HabitTally::Count{0, 0} << 47;
        // With habits due the 30 points are shared out: 10 + 10 + 30 * 2 / 3 = 40.
        QTest::newRow("habits 2 of 3 give 20") << "kept" << 0 << HabitTally::Count{2, 3} << 40;
        QTest::newRow("habits 2 of 5 give 12") << "kept" << 0 << HabitTally::Count{2, 5} << 32;
    }
    void partPoints()
    {
        QFETCH(QString, outcome);
        QFETCH(int, tasksDone);
        QFETCH(HabitTally::Count, habits);
        QFETCH(int, score);
        DayFixture f;
        TodayDay day;
        day.intention = QStringLiteral("x");
        day.outcome = outcome;
        // Entries are assigned by index, which doesn't grow a list, so a default TodayDay must
        // already hold at least two task slots.
        for (int i = 0; i < tasksDone; ++i)
            day.tasks[i] = {QStringLiteral("t"), true};
        f.storeDays({{TodayStore::dayKey(f.clock.now()), day}});
        FixedTally tally;
        tally.count = habits;
        QCOMPARE(DayScore(f.open(), &tally).score(f.clock.now()), score);
    }

    // Mixes valid and invalid values in one record to show which of them count towards a share.
    void partsReadTheRecord()
    {
        DayFixture f;
        TodayDay day;
        day.intention = QStringLiteral("x");
        day.outcome = QStringLiteral("maybe"); // not an outcome
        // A ticked task with an empty text doesn't count, but one whose text is a single space
        // does, hence "1 of 3" below.
        day.tasks = {{QString(), true}, {QStringLiteral(" "), true}};
        // Neither of these names fills the practice part. In halfKeptHasNoHint the list has
        // "breathe" next to "habit", and the share is 1.
        day.practices = QStringList{QStringLiteral("habit"), QStringLiteral("step")};
        // Blank answers don't fill a journal part. The morning part is still complete because the
        // text in am is enough, while the evening has only a blank answer and stays at 0.
        day.amAnswers = QStringList{QStringLiteral(" "), QStringLiteral("\t")};
        day.am = QStringLiteral("morning text");
        day.pmAnswers = QStringList{QStringLiteral(" ")};
        f.storeDays({{TodayStore::dayKey(f.clock.now()), day}});
        FixedTally tally;
        tally.count = {2, 5};
        const auto parts = DayScore(f.open(), &tally).parts(f.clock.now());

        QCOMPARE(part(parts, QStringLiteral("kept")).share, 0.0);
        // An unknown outcome is treated as not recorded, so the hint to close the day remains.
        QCOMPARE(part(parts, QStringLiteral("kept")).next, std::optional(QStringLiteral("Close the day tonight")));
        QCOMPARE(part(parts, QStringLiteral("am")).share, 1.0);
        QCOMPARE(part(parts, QStringLiteral("pm")).share, 0.0);
        QCOMPARE(part(parts, QStringLiteral("practice")).share, 0.0);
        QCOMPARE(part(parts, QStringLiteral("tasks")).label, QStringLiteral("3 things 1 of 3"));
        const DayScorePart &habits = part(parts, QStringLiteral("habits"));
        QCOMPARE(habits.label, QStringLiteral("Habits 2 of 5"));
        // 2 / 5 = 0.4, and 0.4 of 30 points is 12. A partly filled habits part keeps its hint.
        QCOMPARE(habits.share, 0.4);
        QCOMPARE(habits.points(), 12);
        QCOMPARE(habits.next, std::optional(QStringLiteral("Log your habits")));
    }

    // A tally that is present but left at its default count gives the same full part as a null
    // one: nothing due means nothing is missed, so 30 points and no hint.
    void noHabitsDueFillsTheHabitsPart()
    {
        DayFixture f;
        FixedTally tally;
        const auto parts = DayScore(f.open(), &tally).parts(f.clock.now());
        const DayScorePart &habits = part(parts, QStringLiteral("habits"));
        QCOMPARE(habits.label, QStringLiteral("Habits (none due)"));
        QCOMPARE(habits.points(), 30);
        QCOMPARE(habits.next, std::nullopt);
    }

    // A recorded outcome closes the kept part even when it earns only half the points, so there is
    // nothing left to prompt for.
    void halfKeptHasNoHint()
    {
        DayFixture f;
        TodayDay day;
        day.intention = QStringLiteral("x");
        day.outcome = QStringLiteral("half");
        day.practices = QStringList{QStringLiteral("habit"), QStringLiteral("breathe")};
        f.storeDays({{TodayStore::dayKey(f.clock.now()), day}});
        const auto parts = DayScore(f.open(), nullptr).parts(f.clock.now());
        QCOMPARE(part(parts, QStringLiteral("kept")).points(), 5);
        QCOMPARE(part(parts, QStringLiteral("kept")).next, std::nullopt);
        QCOMPARE(part(parts, QStringLiteral("practice")).share, 1.0);
    }

    // The usual score is the rounded mean over stored days from 1 to 30 days back, and needs at
    // least three of them. Days without a record are skipped; otherwise two stored days would be
    // enough, as the other days would add 30 each.
    void usual_data()
    {
        QTest::addColumn<QList<int>>("intentionsDaysBack"); // each such day scores 40
        QTest::addColumn<QList<int>>("emptyDaysBack");      // stored days scoring 30
        QTest::addColumn<std::optional<int>>("usual");
        QTest::newRow("two days are too few") << QList<int>{1, 2} << QList<int>{} << std::optional<int>();
        // (40 + 40 + 30) / 3 = 36.67, which rounds to 37.
        QTest::newRow("three days") << QList<int>{1, 2} << QList<int>{3} << std::optional(37); // 36.67
        QTest::newRow("day 31 is too old") << QList<int>{1, 2, 31} << QList<int>{} << std::optional<int>();
        QTest::newRow("day 30 counts") << QList<int>{1, 2, 30} << QList<int>{} << std::optional(40);
        // Day 0 is dropped, which leaves two days and therefore no usual.
        QTest::newRow("the date itself never counts") << QList<int>{0, 1, 2} << QList<int>{} << std::optional<int>();
    }
    void usual()
    {
        QFETCH(QList<int>, intentionsDaysBack);
        QFETCH(QList<int>, emptyDaysBack);
        QFETCH(std::optional<int>, usual);
        DayFixture f;
        QMap<QString, TodayDay> days;
        TodayDay withIntention;
        withIntention.intention = QStringLiteral("x");
        for (int back : intentionsDaysBack)
            days.insert(TodayStore::dayKey(f.clock.now().addDays(-back)), withIntention);
        for (int back : emptyDaysBack)
            days.insert(TodayStore::dayKey(f.clock.now().addDays(-back)), TodayDay());
        f.storeDays(days);
        QCOMPARE(DayScore(f.open(), nullptr).usual(f.clock.now()), usual);
    }

    // Five stored days would be plenty for a usual score, but days scoring 0 are left out before
    // the count is checked, so the result is empty rather than 0.
    void usualLeavesOutDaysScoringZero()
    {
        DayFixture f;
        QMap<QString, TodayDay> days;
        for (int back = 1; back <= 5; ++back)
            days.insert(TodayStore::dayKey(f.clock.now().addDays(-back)), TodayDay());
        f.storeDays(days);
        FixedTally tally;
        tally.count = {0, 2}; // habits due and none done: every stored day scores 0
        QCOMPARE(DayScore(f.open(), &tally).usual(f.clock.now()), std::nullopt);
    }

    // A difference of one point either way reads as equal, larger ones are given as a number, and
    // without a usual score there is no text at all.
    void versusUsual_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<std::optional<int>>("usual");
        QTest::addColumn<std::optional<QString>>("text");
        QTest::newRow("one above") << 63 << std::optional(62) << std::optional(QStringLiteral("right on your usual"));
        QTest::newRow("one below") << 61 << std::optional(62) << std::optional(QStringLiteral("right on your usual"));
        QTest::newRow("above") << 70 << std::optional(63) << std::optional(QStringLiteral("7 above your usual"));
        QTest::newRow("below") << 50 << std::optional(63) << std::optional(QStringLiteral("13 below your usual"));
        QTest::newRow("no usual") << 50 << std::optional<int>() << std::optional<QString>();
    }
    void versusUsual()
    {
        QFETCH(int, score);
        QFETCH(std::optional<int>, usual);
        QFETCH(std::optional<QString>, text);
        QCOMPARE(DayScore::versusUsual(score, usual), text);
    }

    // Today's record fills every part, so the line has no list of open hints. The three earlier
    // days score 10 + 30 = 40 each. Were today's 100 included, the mean would be 55, so this also
    // checks that leads leaves it out.
    void leadsWithUsualAndNothingOpen()
    {
        DayFixture f;
        QMap<QString, TodayDay> days;
        TodayDay full;
        full.intention = QStringLiteral("x");
        full.outcome = QStringLiteral("kept");
        full.checkin = TodayDay::Checkin{};
        full.am = QStringLiteral("a");
        full.pm = QStringLiteral("p");
        full.practices = QStringList{QStringLiteral("pray")};
        full.tasks = {{QStringLiteral("1"), true}, {QStringLiteral("2"), true}, {QStringLiteral("3"), true}};
        days.insert(TodayStore::dayKey(f.clock.now()), full);
        TodayDay withIntention;
        withIntention.intention = QStringLiteral("x");
        for (int back = 1; back <= 3; ++back)
            days.insert(TodayStore::dayKey(f.clock.now().addDays(-back)), withIntention);
        f.storeDays(days);
        QCOMPARE(DayScore(f.open(), nullptr).leads(),
                 QStringList{QStringLiteral("[VELLMORA DAY SCORE] My Day score so far: 100/100, my usual is 40.")});
    }

    // Half past midnight right after 30 March 2025 tests stepping by calendar days. Where clocks
    // went forward that day, as in the EU, going back 24 hours from 00:30 lands on 29 March at
    // 23:30 and would skip the 30th.
    void lastWeekEndsWithTheDate()
    {
        DayFixture f(DayFixture::localTime(2025, 3, 31, 0, 30));
        TodayDay withIntention;
        withIntention.intention = QStringLiteral("x");
        f.storeDays({{QStringLiteral("2025-03-30"), withIntention}});
        const auto week = DayScore(f.open(), nullptr).lastWeek(f.clock.now());
        QCOMPARE(week.size(), 7);
        QCOMPARE(week.first().day.date(), QDate(2025, 3, 25));
        QCOMPARE(week.last().day.date(), QDate(2025, 3, 31));
        // Entries run from oldest to newest, so index 5 is the stored 30 March with 10 + 30
        // points, and index 6 is the date itself, which has no record and gets only the 30 for
        // habits.
        QCOMPARE(week.at(5).score, 40);
        QCOMPARE(week.at(6).score, 30);
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
VQ_TEST_GUILESS_MAIN(TestDayScore)
#include "tst_dayscore.moc"

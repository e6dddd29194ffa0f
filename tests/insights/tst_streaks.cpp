/*
 * Checks the rules that turn day records into a streak: which days count as kept, how shields
 * bridge missed days, and how the stored list of kept days follows the day store. The kept-day
 * rule is tested on bare records. The other tests open a DayRig with its own clock, fill it with
 * records or a pattern of letters, and read back rig.streak() or the stored JSON. The clock moves
 * only where a test advances it, so days back count from a known today.
 */
#include "Streaks.h"
#include "TestMain.h"

#include "DayRig.h"

#include "StoredJson.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Tuesday 10 March 2026, noon in the test's zone (Europe/Berlin), well away from a clock change.
const QDateTime tuesday = DayRig::local(2026, 3, 10);

// A QSet has no fixed order, so the keys are sorted before they are compared with a list.
QStringList sorted(const QSet<QString> &keys)
{
    QStringList list(keys.cbegin(), keys.cend());
    list.sort();
    return list;
}

// Reads the settings directly instead of asking KeptDays, so a test sees what was really written.
// The stored order is left as it is, which lets callers check it too. Missing data and bytes that
// hold no JSON array both give an empty list.
QStringList storedKeptDays(const Defaults &defaults)
{
    QStringList keys;
    const auto bytes = defaults.data(KeptDays::settingsKey);
    if (bytes) {
        for (const QJsonValue &key : QJsonDocument::fromJson(*bytes).array())
            keys.append(key.toString());
    }
    return keys;
}

} // namespace

// Qt Test feeds the rows of a _data slot one by one to the slot of the same name. QTEST finds its
// expected value by column name, so a renamed column has to change in both places.
class TestStreaks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only the fields of doing something make a day kept; texts are not trimmed, so blanks count.
    void keptDayRule_data()
    {
        QTest::addColumn<TodayDay>("day");
        QTest::addColumn<bool>("kept");
        // Each row starts from a fresh record, which is not kept, so the outcome is down to the
        // fields the lambda sets.
        const auto with = [](auto change) {
            TodayDay day;
            change(day);
            return day;
        };
        QTest::newRow("a fresh record") << TodayDay() << false;
        QTest::newRow("a check-in, even with no answer")
            << with([](TodayDay &d) { d.checkin = TodayDay::Checkin(); }) << true;
        // A list of two empty strings is not an empty list, so the rule has to look at the answers
        // and not at the list's size.
        QTest::newRow("morning answers all empty") << with([](TodayDay &d) {
            d.amAnswers = QStringList{QString(), QString()};
        }) << false;
        QTest::newRow("a morning answer of blanks") << with([](TodayDay &d) {
            d.amAnswers = QStringList{QString(), u" "_s};
        }) << true;
        QTest::newRow("an evening answer") << with([](TodayDay &d) { d.pmAnswers = QStringList{u"calm"_s}; }) << true;
        QTest::newRow("a morning text of blanks") << with([](TodayDay &d) { d.am = u"  "_s; }) << true;
        QTest::newRow("an evening text") << with([](TodayDay &d) { d.pm = u"done"_s; }) << true;
        QTest::newRow("a done task") << with([](TodayDay &d) { d.tasks[1] = {u"Write"_s, true}; }) << true;
        // A task needs both a text and the done mark: here the text is missing, in the next row
        // the mark.
        QTest::newRow("a done task with empty text") << with([](TodayDay &d) {
            d.tasks[0] = {QString(), true};
        }) << false;
        QTest::newRow("a task not done") << with([](TodayDay &d) { d.tasks[0] = {u"Write"_s, false}; }) << false;
        QTest::newRow("a practice") << with([](TodayDay &d) { d.practices = QStringList{u"Breathe"_s}; }) << true;
        QTest::newRow("an empty practice list") << with([](TodayDay &d) { d.practices = QStringList(); }) << false;
        QTest::newRow("gratitude alone") << with([](TodayDay &d) { d.gratitude[0] = u"sun"_s; }) << false;
        QTest::newRow("an intention alone") << with([](TodayDay &d) { d.intention = u"be kind"_s; }) << false;
        QTest::newRow("authenticity alone") << with([](TodayDay &d) { d.authenticity = 5; }) << false;
        // Fields that do not count alone do not add up either: four of them together still leave
        // the day not kept.
        QTest::newRow("redirects and blocks") << with([](TodayDay &d) {
            d.redirectsChosen = 2;
            d.blocksHeld = 1;
            d.alive = u"a swim"_s;
            d.outcome = u"won"_s;
        }) << false;
    }
    void keptDayRule()
    {
        QFETCH(TodayDay, day);
        QTEST(Streaks::kept(day), "kept");
    }

    // The streak over days ending today ('K' kept, '-' a record not kept, '.' none); covered as days back.
    void compute_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("pattern");
        // The streak counts days across bridged gaps, the best only an unbroken run. Seven kept,
        // one bridged and one kept give a streak of 8 but a best of 7.
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("best");
        QTest::addColumn<int>("shields");
        QTest::addColumn<QList<int>>("covered");
        QTest::addColumn<bool>("keptToday");
        const QString week = u"KKKKKKK"_s;
        QTest::newRow("no records") << tuesday << QString() << 0 << 0 << 0 << QList<int>() << false;
        QTest::newRow("no kept record") << tuesday << u"--.-"_s << 0 << 0 << 0 << QList<int>() << false;
        QTest::newRow("only today") << tuesday << u"K"_s << 1 << 1 << 0 << QList<int>() << true;
        QTest::newRow("only yesterday, today open") << tuesday << u"K-"_s << 1 << 1 << 0 << QList<int>() << false;
        QTest::newRow("only the day before yesterday") << tuesday << u"K.."_s << 0 << 1 << 0 << QList<int>() << false;
        QTest::newRow("a week") << tuesday << week << 7 << 7 << 1 << QList<int>() << true;
        QTest::newRow("three weeks") << tuesday << week.repeated(3) << 21 << 21 << 3 << QList<int>() << true;
        // Every seventh streak day earns a shield, but no more than three are held, so 28 days
        // give three and not four.
        QTest::newRow("four weeks hold three") << tuesday << week.repeated(4) << 28 << 28 << 3 << QList<int>() << true;
        // The worked example: D1 to D7 kept, D8 missed, D9 kept, then D10 open and D11.
        QTest::newRow("worked example on D9") << tuesday << week + u".K"_s << 8 << 7 << 0 << QList<int>{1} << true;
        // The covered day is still D8; it is two days back now because today has moved on by one.
        QTest::newRow("worked example on D10") << tuesday << week + u".K-"_s << 8 << 7 << 0 << QList<int>{2} << false;
        // D8 took the only shield, so missing D10 ends the streak. A bridged day of a broken
        // streak is no longer reported as covered.
        QTest::newRow("worked example on D11") << tuesday << week + u".K.."_s << 0 << 7 << 0 << QList<int>() << false;
        // A bridged day does not count towards the next shield: 7 and 6 kept days make 13, one
        // short of 14.
        QTest::newRow("streak day 13 earns nothing")
            << tuesday << week + u".KKKKKK"_s << 13 << 7 << 0 << QList<int>{6} << true;
        QTest::newRow("streak day 14 earns a shield")
            << tuesday << week + u".KKKKKKK"_s << 14 << 7 << 1 << QList<int>{7} << true;
        // A gap is bridged whole or not at all: one shield for two missed days covers neither, and
        // it is gone when the new streak starts.
        QTest::newRow("two missed with one shield break")
            << tuesday << week + u"..K"_s << 1 << 7 << 0 << QList<int>() << true;
        QTest::newRow("two missed with two shields")
            << tuesday << week.repeated(2) + u"..K"_s << 15 << 14 << 0 << QList<int>{1, 2} << true;
        // Today's open record is not a miss, so the gap is three days and takes all three shields.
        QTest::newRow("three missed up to yesterday with three shields")
            << tuesday << week.repeated(3) + u"...-"_s << 21 << 21 << 0 << QList<int>{1, 2, 3} << false;
        QTest::newRow("four missed up to yesterday with three shields")
            << tuesday << week.repeated(3) + u"...."_s + u"-"_s << 0 << 21 << 0 << QList<int>() << false;
        QTest::newRow("best outlives a break") << tuesday << u"KKKKKKKKK...KK"_s << 2 << 9 << 0 << QList<int>() << true;
        // Calendar days, not 24 hours: the night the clocks go forward (29 March) and back (25 October).
        QTest::newRow("after the spring change, two days back is broken")
            << DayRig::local(2026, 3, 30, 0, 30) << u"K.."_s << 0 << 1 << 0 << QList<int>() << false;
        // 25 October has 25 hours, so 24 hours before 23:30 is still the same date, at 00:30. In
        // the row above, 28 March ended only 23.5 hours before 00:30 on the 30th, yet it is two
        // days back.
        QTest::newRow("late on the autumn change, yesterday is alive")
            << DayRig::local(2026, 10, 25, 23, 30) << u"K-"_s << 1 << 1 << 0 << QList<int>() << false;
        QTest::newRow("a week across the spring change")
            << DayRig::local(2026, 4, 1, 0, 15) << week << 7 << 7 << 1 << QList<int>() << true;
    }
    void compute()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, pattern);
        QFETCH(QList<int>, covered);
        DayRig rig(now);
        rig.openPattern(pattern);
        const Streaks::Result result = rig.streak();
        QTEST(result.days, "days");
        QTEST(result.best, "best");
        QTEST(result.shields, "shields");
        QStringList coveredKeys;
        // The table holds days back from today, which become keys only once the rig has the row's
        // clock.
        for (const int back : covered)
            coveredKeys.append(rig.keyBack(back));
        coveredKeys.sort();
        QCOMPARE(sorted(result.covered), coveredKeys);
        QTEST(result.keptToday, "keptToday");
    }

    // Records dated after today and keys that name no day are left out.
    void futureAndForeignKeysAreLeftOut()
    {
        DayRig rig(tuesday);
        // Tomorrow, yesterday without its leading zeros and a date that does not exist are all
        // passed over. Only the last record, yesterday, counts, which gives 1 for both the streak
        // and the best.
        rig.open({{rig.keyBack(-1), DayRig::keptDay()},
                  {u"2026-3-9"_s, DayRig::keptDay()},
                  {u"2026-02-30"_s, DayRig::keptDay()},
                  {rig.keyBack(1), DayRig::keptDay()}});
        const Streaks::Result result = rig.streak();
        QCOMPARE(result.days, 1);
        QCOMPARE(result.best, 1);
        QCOMPARE(result.keptToday, false);
    }

    // A streak of 120 days reads 120 after the day store dropped every record older than 90 days, after a restart
    // and across the spring clock change; the record of kept days keeps each day once, as its key.
    void longStreakOutlivesThePruning()
    {
        // Starting at 21:00 leaves room for the clock change: from 29 March on, steps of 24 hours
        // land at 22:00, still on the right date.
        DayRig rig(DayRig::local(2026, 1, 15, 21, 0));
        rig.open();
        for (int day = 0; day < 120; ++day) {
            if (day > 0)
                rig.clock.advance(24h);
            rig.store->setJournal(day % 2 == 1, u"kept"_s);
            rig.store->flush();
        }
        QCOMPARE(rig.clock.now().toLocalTime().date(), QDate(2026, 5, 14));
        // At most 90 days and today remain, and the first day is gone, so a streak of 120 can only
        // come from the stored list of kept days.
        QVERIFY(rig.store->days().size() <= 91);
        QVERIFY(!rig.store->days().contains(u"2026-01-15"_s));

        Streaks::Result result = rig.streak();
        QCOMPARE(result.days, 120);
        QCOMPARE(result.best, 120);
        QCOMPARE(result.shields, 3);

        rig.open();
        result = rig.streak();
        QCOMPARE(result.days, 120);
        QCOMPARE(result.best, 120);
        const QStringList stored = storedKeptDays(rig.defaults);
        QCOMPARE(stored.size(), 120);
        QCOMPARE(stored.first(), u"2026-01-15"_s);
        QCOMPARE(stored.last(), u"2026-05-14"_s);

        // A pruned long run still counts as the best after four missed days break the streak.
        rig.clock.advance(5 * 24h);
        // It is now 19 May: 15 to 18 May were missed and today is open. Three shields cannot
        // bridge four days.
        result = rig.streak();
        QCOMPARE(result.days, 0);
        QCOMPARE(result.best, 120);
    }

    // A day joins the record when it becomes kept and leaves when it stops being kept, each change written at
    // once; where a record exists it decides over what was recorded before.
    void recordFollowsTheDays()
    {
        DayRig rig(tuesday);
        rig.defaults.setData(KeptDays::settingsKey,
                             QJsonDocument(QJsonArray{u"2025-10-01"_s, rig.keyBack(1)}).toJson());
        // Yesterday was listed as kept, but its empty record overrules that. No record speaks
        // against 1 October, so it stays.
        rig.open({{rig.keyBack(1), TodayDay()}});
        QCOMPARE(storedKeptDays(rig.defaults), QStringList{u"2025-10-01"_s});

        // A text alone does not keep the day. The first toggle marks the task done and adds today,
        // the second takes it out again. The settings are read without a flush in between, so each
        // change must already be written.
        rig.store->setTask(0, u"Write"_s);
        QCOMPARE(storedKeptDays(rig.defaults), QStringList{u"2025-10-01"_s});
        rig.store->toggleTask(0);
        QCOMPARE(storedKeptDays(rig.defaults), (QStringList{u"2025-10-01"_s, rig.keyBack(0)}));
        QCOMPARE(rig.streak().keptToday, true);
        rig.store->toggleTask(0);
        QCOMPARE(storedKeptDays(rig.defaults), QStringList{u"2025-10-01"_s});
        QCOMPARE(rig.streak().days, 0);
        // The best of 1 is 1 October, the one day left in the list.
        QCOMPARE(rig.streak().best, 1);
    }

    // An unreadable record is set aside, not lost, and the record starts again from the day records.
    void unreadableRecordIsSetAside()
    {
        DayRig rig(tuesday);
        // This is valid JSON, but its entry names no day, which is enough to make the list
        // unreadable.
        rig.defaults.setData(KeptDays::settingsKey, QJsonDocument(QJsonArray{u"yesterday"_s}).toJson());
        rig.openPattern(u"KK"_s);
        QCOMPARE(rig.streak().days, 2);
        QCOMPARE(storedKeptDays(rig.defaults), (QStringList{rig.keyBack(1), rig.keyBack(0)}));
        const QStringList keys = rig.defaults.keys();
        QVERIFY(std::any_of(keys.cbegin(), keys.cend(), [](const QString &key) {
            return key.startsWith(KeptDays::settingsKey + u".unreadable."_s);
        }));
    }

    // After "Erase everything" has begun nothing is written back.
    void nothingWrittenAfterErase()
    {
        DayRig rig(tuesday);
        rig.open();
        rig.store->discardForErase();
        rig.defaults.remove(KeptDays::settingsKey);
        // A practice makes today kept, which would otherwise write the list at once. The key was
        // removed after the discard, so finding it again would mean a late write.
        rig.store->notePractice(u"Breathe"_s);
        QVERIFY(!rig.defaults.contains(KeptDays::settingsKey));
    }
};

VQ_TEST_GUILESS_MAIN(TestStreaks)
#include "tst_streaks.moc"

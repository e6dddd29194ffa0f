/*
 * Runs TodayStore's daily operations and checks the day records, the credits in the EssenceLedger
 * and whether a save is pending. A test makes its own DayFixture, puts earlier days into the
 * settings if it needs them, and then opens the store; days written there afterwards would need
 * another open(). Records are filed under the local date of the fixture's clock, so moving the
 * clock changes which record "today" is. Tests that expect nothing to change call flush() first
 * where earlier writes are still pending, because isSavePending() would otherwise report those.
 */
#include "DayCloseAnnouncer.h"
#include "DayFixture.h"
#include "EssenceLabels.h"
#include "HabitTally.h"
#include "TestMain.h"
#include "Text.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace std::chrono_literals;

namespace {

// Stands in for the real announcer and keeps the arguments of each call in order, so tests can
// check how often a closing was announced and with what.
struct RecordingAnnouncer : DayCloseAnnouncer
{
    void dayClosed(int score, std::optional<int> usual) override { calls.append({score, usual}); }
    QList<std::pair<int, std::optional<int>>> calls;
};

} // namespace

class TestDayOperations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Set once before all tests, so text that follows the default locale does not vary with the
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void todayIsFreshUntilTheFirstChange()
    {
        DayFixture f;
        TodayStore &store = f.open();
        const TodayDay today = store.today();
        QCOMPARE(today, TodayDay());
        // Reading today gives a blank day without adding a record; it takes a change to create
        // one.
        QVERIFY(store.days().isEmpty());

        QSignalSpy changes(&store, &TodayStore::daysChanged);
        store.setGratitude(0, QStringLiteral("sun"));
        // The spy was made before the write, so the count is for this one change.
        QCOMPARE(changes.count(), 1);
        TodayDay expected;
        expected.gratitude[0] = QStringLiteral("sun");
        QCOMPARE(store.days().value(QStringLiteral("2025-06-30")), expected);
        QVERIFY(store.isSavePending());
    }

    void theFirstChangeAfterMidnightStartsANewRecord()
    {
        // One minute before midnight: advancing by two minutes lands at 00:01 on 1 July.
        DayFixture f(DayFixture::localTime(2025, 6, 30, 23, 59));
        TodayStore &store = f.open();
        store.setTask(0, QStringLiteral("late"));
        f.clock.advance(2min);
        // The store was not reopened, so today() has to look at the clock on each call and not at
        // a date kept from open().
        QCOMPARE(store.today(), TodayDay());
        store.setTask(0, QStringLiteral("early"));
        QCOMPARE(store.days().keys(), (QStringList{QStringLiteral("2025-06-30"), QStringLiteral("2025-07-01")}));
        // The late entry stays in the record of 30 June, which is now yesterday.
        QCOMPARE(store.yesterday()->tasks.first().text, QStringLiteral("late"));
    }

    void taskCompletionEarnsOncePerTaskAndDay()
    {
        DayFixture f;
        TodayStore &store = f.open();
        store.toggleTask(1); // no text: flips, earns nothing
        QVERIFY(store.today().tasks.at(1).done);
        QVERIFY(f.essence->recent().isEmpty());

        store.setTask(0, QStringLiteral("Write"));
        // Three toggles leave the task done, undone and done again. The second completion must not
        // earn again, so one label is expected.
        store.toggleTask(0);
        store.toggleTask(0);
        store.toggleTask(0);
        QCOMPARE(labels(f.essence->recent()), QStringList{QStringLiteral("Completed: Write")});
        // The claim holds the date and the task's index from 0, so the same row can earn again on
        // another day.
        QVERIFY(f.essence->isClaimed(QStringLiteral("task:2025-06-30:0")));
    }

    // Stored records may hold fewer than three tasks or lines; the operations pad them, and an index
    // outside the three changes nothing.
    void shortStoredListsArePaddedAndBadIndicesIgnored()
    {
        DayFixture f;
        TodayDay shortDay;
        // One task and no gratitude lines at all, fewer than the three of each that the rows
        // expect.
        shortDay.tasks = {{QStringLiteral("one"), false}};
        shortDay.gratitude = {};
        f.storeDays({{QStringLiteral("2025-06-30"), shortDay}});
        TodayStore &store = f.open();
        // Reading already pads the list, before any write.
        QCOMPARE(store.today().tasks.size(), 3);

        store.setTask(2, QStringLiteral("three"));
        store.setGratitude(2, QStringLiteral("thanks"));
        const TodayDay day = store.days().value(QStringLiteral("2025-06-30"));
        QCOMPARE(day.tasks.at(0).text, QStringLiteral("one"));
        QCOMPARE(day.tasks.at(2).text, QStringLiteral("three"));
        QCOMPARE(day.gratitude, (QStringList{QString(), QString(), QStringLiteral("thanks")}));

        // Clears the pending save of the two writes above, so the check at the end speaks for the
        // bad indices alone. The spy starts after them for the same reason.
        store.flush();
        QSignalSpy changes(&store, &TodayStore::daysChanged);
        // Valid rows are 0 to 2, so 3 is the first index past the end.
        store.toggleTask(3);
        store.setTask(-1, QStringLiteral("x"));
        store.setGratitude(5, QStringLiteral("x"));
        QCOMPARE(changes.count(), 0);
        QVERIFY(!store.isSavePending());
    }

    // A write to a row a short record from another writer lacks fills the list up to three first and lands in its
    // row; the record is stored, and read back after a restart, with three of each.
    void writeToAMissingRowPadsToThree_data()
    {
        QTest::addColumn<QString>("write");
        QTest::newRow("task text") << QStringLiteral("task");
        QTest::newRow("task tick") << QStringLiteral("tick");
        QTest::newRow("gratitude line") << QStringLiteral("gratitude");
    }
    void writeToAMissingRowPadsToThree()
    {
        QFETCH(QString, write);
        DayFixture f;
        TodayDay shortDay;
        // The rows written below are 1 and 2, so with no tasks and one line each of the three
        // writes aims at a row that is not there.
        shortDay.tasks = {};
        shortDay.gratitude = {QStringLiteral("sun")};
        f.storeDays({{QStringLiteral("2025-06-30"), shortDay}});
        TodayStore &store = f.open();
        if (write == QStringLiteral("task"))
            store.setTask(1, QStringLiteral("two"));
        else if (write == QStringLiteral("tick"))
            store.toggleTask(2);
        else
            store.setGratitude(2, QStringLiteral("rain"));
        store.flush();
        // Reads the record from the settings and not from the store, to see what was really
        // written; this needs the flush() before it.
        const TodayDay stored =
            *TodayDay::fromJson(f.storedJson(QStringLiteral("todayDays"))[QStringLiteral("2025-06-30")]);
        QCOMPARE(stored.tasks.size(), 3);
        QCOMPARE(stored.gratitude.size(), 3);
        // The rows that were not written must come out blank, so each check runs for all three
        // kinds of write.
        QCOMPARE(stored.tasks.at(1).text, write == QStringLiteral("task") ? QStringLiteral("two") : QString());
        QCOMPARE(stored.tasks.at(2).done, write == QStringLiteral("tick"));
        QCOMPARE(stored.gratitude,
                 (QStringList{QStringLiteral("sun"), QString(),
                              write == QStringLiteral("gratitude") ? QStringLiteral("rain") : QString()}));
        // Opening again destroys the store that the reference above points to, so it must not be
        // used after this line.
        QCOMPARE(f.open().days().value(QStringLiteral("2025-06-30")), stored);
    }

    void checkInReplacesAndEarnsOnce()
    {
        DayFixture f;
        TodayStore &store = f.open();
        store.checkIn({{QStringLiteral("stability"), 2}});
        // The second check-in replaces the whole set of ratings and is not merged into the first:
        // stability is gone. The credit stays at one for the day.
        store.checkIn({{QStringLiteral("closure"), 5}});
        QCOMPARE(store.today().checkin, std::optional(TodayDay::Checkin{{QStringLiteral("closure"), 5}}));
        QCOMPARE(labels(f.essence->recent()), QStringList{QStringLiteral("Ridid check-in")});
    }

    // Ratings are stored as given, off the 1 to 5 scale too: the scores clamp them, and the store reads back what it
    // wrote.
    void ratingsOffTheScaleAreStoredAsGiven_data()
    {
        QTest::addColumn<bool>("adopted");
        QTest::newRow("today's check-in") << false;
        QTest::newRow("adopted from the phone") << true;
    }
    void ratingsOffTheScaleAreStoredAsGiven()
    {
        QFETCH(bool, adopted);
        DayFixture f;
        TodayStore &store = f.open();
        // The scores see 1, 1, 5 and 5 for these four, but the record must keep the numbers as
        // they are.
        const TodayDay::Checkin given{{QStringLiteral("stability"), 0},
                                      {QStringLiteral("execution"), -3},
                                      {QStringLiteral("regulation"), 9},
                                      {QStringLiteral("closure"), std::numeric_limits<int>::max()}};
        // One row takes the lowest int and the other the highest, so both ends are stored and
        // clamped.
        const int authenticity = adopted ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        if (adopted) {
            store.adoptCheckin(store.todayKey(), given, authenticity);
        } else {
            store.checkIn(given);
            store.setAuthenticity(authenticity);
        }
        const std::optional<int> score = store.zovozScore(store.today(), f.clock.now());
        // Clamped: the check-in scores 45; authenticity counts 0 at the bottom of the scale, 100 at its top.
        QCOMPARE(score, std::optional<int>(adopted ? 37 : 55));
        store.flush();

        // Builds a new store from the settings, so what follows shows that the odd values survive
        // being written and read.
        TodayStore &again = f.open();
        QVERIFY(again.days().contains(again.todayKey()));
        const TodayDay day = again.today();
        QCOMPARE(day.checkin, std::optional(given));
        QCOMPARE(day.authenticity, std::optional(authenticity));
        // The score comes out the same from the record that was read back, so clamping happens
        // when scoring and not when storing.
        QCOMPARE(again.zovozScore(day, f.clock.now()), score);
    }

    // Stored counts may already stand at the largest int: counting on, and summing a month of them, stays there.
    void countsAtTheirLimitStayThere()
    {
        DayFixture f;
        const int most = std::numeric_limits<int>::max();
        TodayDay full;
        full.blocksHeld = most;
        full.redirectsChosen = most;
        f.storeDays({{TodayStore::dayKey(f.clock.now()), full},
                     {TodayStore::dayKey(f.clock.now().addDays(-1)), full},
                     {TodayStore::dayKey(f.clock.now().addDays(-2)), full}});
        TodayStore &store = f.open();
        // Adding one to the largest int would overflow, which has no defined result for a signed
        // number in C++, so the count must be held before the addition.
        store.recordBlockHeld();
        store.recordRedirect();
        QCOMPARE(store.today().blocksHeld, most);
        QCOMPARE(store.today().redirectsChosen, most);
        // The three days are 28 to 30 June, all in the same month, and their sum is three times
        // the largest int; it is held at the limit as well.
        QCOMPARE(store.material(TodayPeriod::Month).redirects, most);
    }

    void recordRedirectCountsAndCreditsEveryTime()
    {
        DayFixture f;
        TodayStore &store = f.open();
        store.recordRedirect();
        f.clock.advance(30s);
        store.recordRedirect();
        store.recordBlockHeld();
        // Both redirects fall on the same day and both earn, unlike tasks and check-ins. The held
        // block raises its own count but adds no event: two events for three calls.
        QCOMPARE(store.today().redirectsChosen, 2);
        QCOMPARE(store.today().blocksHeld, 1);
        QCOMPARE(f.essence->recent().size(), 2);
    }

    void spaneClampsAndDefaultsItsItems_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("positive");
        // Here -100 is no answer but a sign to the test to send an empty map. The six positive
        // items then count 3 each, which makes 18.
        QTest::newRow("no answers count 3 each") << -100 << 18;
        QTest::newRow("0 counts 1") << 0 << 6;
        // Nine is held at 5, the top of the scale: six items at 5 make 30. In the row above 0 is
        // raised to 1, which makes 6.
        QTest::newRow("9 counts 5") << 9 << 30;
        QTest::newRow("4 stays 4") << 4 << 24;
    }
    void spaneClampsAndDefaultsItsItems()
    {
        QFETCH(int, answer);
        QFETCH(int, positive);
        DayFixture f;
        TodayStore &store = f.open();
        QMap<QString, int> answers;
        if (answer != -100) {
            for (const auto &item : TodayStore::spanePositive())
                answers.insert(item, answer);
        }
        store.recordSpane(answers);
        QCOMPARE(store.latestSpane()->positive, positive);
        // The negative items are not answered in any row, so they keep their 18.
        QCOMPARE(store.latestSpane()->negative, 18);
        QCOMPARE(store.latestSpane()->at, f.clock.now());
    }

    void spaneKeepsTheNewest26AndEarnsOncePerDay()
    {
        DayFixture f;
        TodayStore &store = f.open();
        // One item is answered and the other five count 3 each, so a result is 15 plus i % 5 + 1.
        // The clock does not move, so all 27 fall on one day and earn once.
        for (int i = 1; i <= 27; ++i)
            store.recordSpane({{QStringLiteral("Good"), i % 5 + 1}});
        QCOMPARE(store.spane().size(), 26);
        // The newest comes first. It is i = 27 with 15 + 3 = 18.
        QCOMPARE(store.spane().first().positive, 15 + 27 % 5 + 1);
        // The oldest one kept is i = 2, also 18; had i = 1 stayed, the last would be 17.
        QCOMPARE(store.spane().last().positive, 15 + 2 % 5 + 1); // the first result is gone
        QCOMPARE(labels(f.essence->recent()), QStringList{QStringLiteral("Took the SPANE reflection")});
    }

    void setIntentionTrimsWhiteSpace_data()
    {
        QTest::addColumn<QString>("intention");
        QTest::addColumn<std::optional<QString>>("stored");
        // Text of nothing but white space stores no intention at all, not an empty one.
        QTest::newRow("spaces and line breaks only") << QStringLiteral(" \n\u2029\r ") << std::optional<QString>();
        QTest::newRow("trimmed") << QStringLiteral("\n be kind \u00a0") << std::optional(QStringLiteral("be kind"));
        // A tab is a space but not white space, so it stays.
        QTest::newRow("tab kept") << QStringLiteral("\tgo ") << std::optional(QStringLiteral("\tgo"));
        // However it is set, an intention is kept to its length; trimmed first, so the cut counts only words.
        QTest::newRow("too long: cut") << QStringLiteral("  ") + QString(Text::intentionLimit + 1, u'x')
                                       << std::optional(QString(Text::intentionLimit, u'x'));
    }
    void setIntentionTrimsWhiteSpace()
    {
        QFETCH(QString, intention);
        QFETCH(std::optional<QString>, stored);
        DayFixture f;
        TodayStore &store = f.open();
        store.setIntention(intention, QStringLiteral(" my team "));
        QCOMPARE(store.today().intention, stored);
        // The text for whom the intention serves is kept as typed, blanks included; the trimming
        // is for the intention alone.
        QCOMPARE(store.today().intentionServes, std::optional(QStringLiteral(" my team ")));
    }

    // The first argument chooses the half of the day: false is the morning, true the evening. Free
    // text and answers to the questions claim the same credit, so each half earns once whichever
    // comes first.
    void journalTextAndAnswersShareTheHalfDayCredit()
    {
        DayFixture f;
        TodayStore &store = f.open();
        // Spaces alone are no content and earn nothing, which leaves the credit open for the next
        // call.
        store.setJournal(false, QStringLiteral("  "));
        QVERIFY(f.essence->recent().isEmpty());
        store.setJournal(false, QStringLiteral("\n")); // a line break is content
        // The morning was credited by the line break already, so this adds no second label.
        store.saveJournal(false, {QStringLiteral("Steady")});
        store.saveJournal(true, {QString(), QStringLiteral(" fine ")});
        QCOMPARE(labels(f.essence->recent()),
                 (QStringList{QStringLiteral("Morning intention"), QStringLiteral("Evening review")}));
        // Saving the answers also replaced the line break written as text before.
        QCOMPARE(store.today().am, QString()); // the choice answer never stands for the set
        // The first answer is empty, so the text is taken from the second, with its blanks.
        QCOMPARE(store.today().pm, QStringLiteral(" fine "));
    }

    // A single answer is stored inside a full list, one place per question, so later answers find
    // their place by index.
    void saveJournalAnswerFillsTheWholeSet()
    {
        DayFixture f;
        TodayStore &store = f.open();
        const QString third = TodayJournalSet::evening().questions().at(2);
        store.saveJournalAnswer(true, third, QStringLiteral("the meeting"));
        // Nine empty strings, of which the third is filled.
        QStringList expected(9);
        expected[2] = QStringLiteral("the meeting");
        QCOMPARE(store.today().pmAnswers, std::optional(expected));
        QCOMPARE(store.today().pm, QStringLiteral("the meeting"));

        // Saves what is pending, so the check after the unknown question can show that it changed
        // nothing.
        store.flush();
        store.saveJournalAnswer(true, QStringLiteral("Not a question?"), QStringLiteral("x"));
        QVERIFY(!store.isSavePending());
    }

    void closeDay_data()
    {
        QTest::addColumn<TodayOutcome>("outcome");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("gained");
        // The column holds the evening text expected after closing: the closing line serves as the
        // evening entry if it is not blank.
        QTest::addColumn<QString>("pm");
        // First credit ever doubles: journal 2+2 → 4+4; kept then 5+3 at multiplier 2 → 10+6.
        QTest::newRow("let go, blank line") << TodayOutcome::LetGo << QStringLiteral(" \n") << 0 << QString();
        // The 24 is made of 8 for the line, which counts as the evening journal, and 16 for the
        // kept day.
        QTest::newRow("kept with a line")
            << TodayOutcome::Kept << QStringLiteral("good day") << 24 << QStringLiteral("good day");
        QTest::newRow("half, no line") << TodayOutcome::Half << QString() << 8 << QString();
    }
    void closeDay()
    {
        QFETCH(TodayOutcome, outcome);
        QFETCH(QString, line);
        QFETCH(int, gained);
        QFETCH(QString, pm);
        DayFixture f;
        TodayStore &store = f.open();
        RecordingAnnouncer announcer;
        store.setDayCloseAnnouncer(&announcer);
        // The reason is blank here and must be stored as none; the result is what the closing
        // earned in all, the journal credit included.
        QCOMPARE(store.closeDay(outcome, QStringLiteral("   "), true, line), gained);
        const TodayDay today = store.today();
        QCOMPARE(today.outcome, std::optional(TodayKinds::rawValue(outcome)));
        QCOMPARE(today.outcomeWhy, std::nullopt);
        QCOMPARE(today.forTheWork, std::optional(true));
        QCOMPARE(today.pm, pm);
        // One closing makes one announcement, whatever the outcome.
        QCOMPARE(announcer.calls.size(), 1);
    }

    void closeDayLeavesAWrittenEveningAlone()
    {
        DayFixture f;
        TodayStore &store = f.open();
        // Writing the evening first takes the journal credit outside closeDay(), so the closing
        // returns 16 where the same outcome with a fresh line returns 24.
        store.setJournal(true, QStringLiteral("already"));
        // The journal credit made the halves 4 and 4, even, so the kept credit doubles: 10 + 6.
        QCOMPARE(store.closeDay(TodayOutcome::Kept, QStringLiteral("because"), std::nullopt, QStringLiteral("new")),
                 16);
        // The closing line is dropped, not added, when the evening has text of its own.
        QCOMPARE(store.today().pm, QStringLiteral("already"));
        QCOMPARE(store.today().outcomeWhy, std::optional(QStringLiteral("because")));
    }

    void closeDayAnnouncesTheScoreAndTheUsual()
    {
        DayFixture f;
        QMap<QString, TodayDay> days;
        TodayDay withIntention;
        withIntention.intention = QStringLiteral("x"); // 10 + habits 30 = 40
        // Three earlier days with the same score make the usual 40. Today's 35 must stay out of
        // it: a mean of all four would be 38.75, announced as 39.
        for (int back = 1; back <= 3; ++back)
            days.insert(TodayStore::dayKey(f.clock.now().addDays(-back)), withIntention);
        f.storeDays(days);
        TodayStore &store = f.open();
        RecordingAnnouncer announcer;
        store.setDayCloseAnnouncer(&announcer);
        store.closeDay(TodayOutcome::Half, QString(), std::nullopt, QString());
        // The closed day: kept half 5 + habits (none due) 30.
        QCOMPARE(announcer.calls, (QList<std::pair<int, std::optional<int>>>{{35, 40}}));
    }

    void adoptCheckinOnlyFillsADayWithout()
    {
        DayFixture f;
        TodayDay checked;
        checked.checkin = TodayDay::Checkin{{QStringLiteral("closure"), 1}};
        f.storeDays({{QStringLiteral("2025-06-20"), checked}});
        TodayStore &store = f.open();

        // The day has a check-in already, so neither the new rating nor the authenticity of 4 is
        // taken; the whole record is compared to show both.
        store.adoptCheckin(QStringLiteral("2025-06-20"), {{QStringLiteral("closure"), 5}}, 4);
        QCOMPARE(store.days().value(QStringLiteral("2025-06-20")), checked);
        QVERIFY(!store.isSavePending());

        // A date without a record gets one. No authenticity was given, so it stays unset and does
        // not become 0.
        store.adoptCheckin(QStringLiteral("2025-06-21"), {{QStringLiteral("closure"), 5}}, std::nullopt);
        QCOMPARE(store.days().value(QStringLiteral("2025-06-21")).checkin,
                 std::optional(TodayDay::Checkin{{QStringLiteral("closure"), 5}}));
        QCOMPARE(store.days().value(QStringLiteral("2025-06-21")).authenticity, std::nullopt);
        // Adopting earns nothing, while checkIn() on the day itself does.
        QVERIFY(f.essence->recent().isEmpty());
    }

    void journalFactsCountWrittenDays()
    {
        DayFixture f;
        TodayDay written;
        // One answer with content is enough for a written evening; the empty one beside it does
        // not matter.
        written.pmAnswers = QStringList{QString(), QStringLiteral("yes")};
        TodayDay blank;
        blank.pmAnswers = QStringList{QStringLiteral("  ")};
        blank.pm = QStringLiteral("text alone does not count");
        f.storeDays({{QStringLiteral("2025-06-30"), written},
                     {QStringLiteral("2025-06-29"), blank},
                     {QStringLiteral("2025-06-28"), written}});
        TodayStore &store = f.open();
        // The evenings of 30 and 28 June are written and the 29th between them is blank. No
        // morning has answers, so the other half counts zero days.
        QCOMPARE(store.journalFacts(true), (TodayStore::JournalFacts{1, 2, false}));
        QCOMPARE(store.journalFacts(false), (TodayStore::JournalFacts{0, 0, true}));
    }

    // The week walks calendar days: across the spring clock change each of the seven days appears once.
    void weekWalksCalendarDaysAcrossTheClockChange()
    {
        // Half past midnight on the day after the change. Where clocks go forward on 30 March that
        // day has 23 hours, so 24 hours back from here is 23:30 on the 29th, and steps of 24 hours
        // would skip the 30th.
        DayFixture f(DayFixture::localTime(2025, 3, 31, 0, 30));
        const QString closure = QStringLiteral("closure");
        const QString execution = QStringLiteral("execution");
        // One step of closure moves the score by 5, from 40 at 1 to 60 at 5, with unrated items in
        // the middle. Execution at 5 adds 15 to that and at 1 takes 15 off, which gives 75 and 25.
        // The 27th is left out on purpose.
        const QList<std::pair<int, TodayDay::Checkin>> checkins{
            {25, {{closure, 1}}},                 // 40
            {26, {{closure, 2}}},                 // 45
            {28, {{closure, 4}}},                 // 55
            {29, {{closure, 5}}},                 // 60
            {30, {{closure, 5}, {execution, 5}}}, // 75, the day of the clock change
            {31, {{closure, 1}, {execution, 1}}}, // 25
        };
        QMap<QString, TodayDay> days;
        for (const auto &[date, checkin] : checkins) {
            TodayDay day;
            day.checkin = checkin;
            days.insert(QStringLiteral("2025-03-%1").arg(date), day);
        }
        f.storeDays(days);
        TodayStore &store = f.open();

        const auto week = store.week();
        QCOMPARE(week.size(), 7);
        QStringList letters;
        QList<std::optional<int>> scores;
        for (const auto &entry : week) {
            letters.append(entry.label);
            scores.append(entry.score);
        }
        // Runs from Tuesday the 25th to Monday the 31st, oldest first. A skipped or doubled day
        // would shift the letters.
        QCOMPARE(letters.join(QString()), QStringLiteral("TWTFSSM"));
        // The 27th keeps its place in the week with no score, which is not the same as a score of
        // 0.
        QCOMPARE(scores, (QList<std::optional<int>>{40, 45, std::nullopt, 55, 60, 75, 25}));
    }
};

VQ_TEST_GUILESS_MAIN(TestDayOperations)
#include "tst_dayoperations.moc"

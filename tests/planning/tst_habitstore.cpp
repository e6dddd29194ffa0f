/*
 * Tests how the habit store works out a day's tally, the runs and the companion's line from stored
 * habits and their log, what a tap writes and rewards, and how habits are added, changed and
 * removed. Habits and log are written as JSON into settings in memory, then a store is opened over
 * them, so the data has to be in place first. Results are read from the store, from the raw
 * settings, or from a second store over the same settings, which stands for a restart. The day
 * store and the ledger beside it show what a tap rewards.
 */
#include "HabitStore.h"
#include "TestMain.h"

#include "EssenceLedger.h"
#include "HabitIds.h"
#include "TodayStore.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "TempHome.h"

#include "Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The same string has to stand in the habit and in the log, because counts are found by habit id.
const QString reading = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
const QString walking = QStringLiteral("7C9E6679-7425-40DE-944B-E07FC1F90AE7");
const QString resting = QStringLiteral("16FD2706-8BAF-433B-82EB-8C7FADA847DA");

// Builds a habit in its stored form with all six keys. A test that needs a faulty habit overwrites
// a key afterwards.
QJsonObject habit(const QString &id, qint64 target, const QJsonArray &days)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), QStringLiteral("habit")},
            {QStringLiteral("symbol"), QStringLiteral("checkmark.circle")},
            {QStringLiteral("target"), target},
            {QStringLiteral("days"), days},
            {QStringLiteral("part"), QStringLiteral("anytime")}};
}

QJsonObject named(int n, const QString &name, qint64 target, const QJsonArray &days)
{
    // The number is padded to two digits, so 1 ends in 01 and 13 in 13, and the id keeps its full
    // length. It has to equal idOf of the same number, since the logs are keyed by idOf.
    QJsonObject json =
        habit(QStringLiteral("00000000-0000-4000-8000-0000000000%1").arg(n, 2, 10, QLatin1Char('0')), target, days);
    json[QStringLiteral("name")] = name;
    return json;
}

const QJsonArray everyDayJson{1, 2, 3, 4, 5, 6, 7};

// The habit store over settings in memory, with the day store and ledger its taps reward.
struct HabitStoreRig
{
    // The declaration order is the order of construction: the ledger takes settings and clock, and
    // the day store takes the ledger as well.
    TempHome home;
    MemoryDefaults defaults;
    FakeClock clock{QDateTime(QDate(2025, 3, 14), QTime(9, 0), Qt::LocalTime)};
    EssenceLedger essence{defaults, clock};
    TodayStore today{defaults, clock, home.paths(), essence};

    // Replaces habits and log together; without a second argument the log becomes empty. Call it
    // before open.
    void store(const QJsonArray &habits, const QJsonObject &log = {})
    {
        defaults.setData(QStringLiteral("habitsV1"), QJsonDocument(habits).toJson());
        defaults.setData(QStringLiteral("habitLogV1"), QJsonDocument(log).toJson());
    }
    // Each call builds a new store over the same settings, so it sees only what an earlier store
    // has written.
    std::unique_ptr<HabitStore> open() { return std::make_unique<HabitStore>(defaults, clock, today, essence); }
    QJsonObject storedLog() const
    {
        // Reads the settings and not the store, so it shows what was really written. If no log is
        // stored, the empty bytes parse to an empty object.
        return QJsonDocument::fromJson(defaults.data(QStringLiteral("habitLogV1")).value_or(QByteArray())).object();
    }
    // A day with no practices set yet gives an empty list.
    QStringList practices() const { return today.today().practices.value_or(QStringList()); }
};

// A log in which the habit is met on each of the days before 14 March 2025 named by how far back they are.
QJsonObject metDaysBack(const QString &id, const QList<int> &daysBack, qint64 count = 1)
{
    QJsonObject log;
    // For example, 1 gives the key 2025-03-13 and 0 gives 2025-03-14, the day the rig's clock
    // shows.
    for (int back : daysBack)
        log[QDate(2025, 3, 14).addDays(-back).toString(Qt::ISODate)] = QJsonObject{{id, count}};
    return log;
}

} // namespace

class TestHabitStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // 14 March 2025 is a Friday, calendar weekday 6.
    void todayTallyCountsDueAndDone_data()
    {
        QTest::addColumn<QJsonObject>("counts");
        QTest::addColumn<int>("done");
        QTest::newRow("nothing logged: only a target below 1 counts") << QJsonObject{} << 1;
        QTest::newRow("target reached") << QJsonObject{{reading, 2}} << 2;
        QTest::newRow("below target") << QJsonObject{{reading, 1}} << 1;
        QTest::newRow("habit not due that day never counts") << QJsonObject{{walking, 5}} << 1;
    }
    void todayTallyCountsDueAndDone()
    {
        QFETCH(QJsonObject, counts);
        QFETCH(int, done);
        HabitStoreRig rig;
        MemoryDefaults &defaults = rig.defaults;
        FakeClock &clock = rig.clock;
        // On Friday the first and the third habit are due, so the due count is 2 in every row. The
        // third has a target of 0, which a count of 0 already reaches: one is done before anything
        // is logged.
        const QJsonArray habits{habit(reading, 2, {6}), habit(walking, 1, {2, 3}), habit(resting, 0, {1, 6, 7})};
        defaults.setData(QStringLiteral("habitsV1"), QJsonDocument(habits).toJson());
        defaults.setData(QStringLiteral("habitLogV1"),
                         QJsonDocument(QJsonObject{{QStringLiteral("2025-03-14"), counts}}).toJson());
        HabitStore store(defaults, clock, rig.today, rig.essence);
        QCOMPARE(store.habits().size(), 3);
        // Half an hour before midnight still belongs to the log entry of the 14th.
        const QDateTime friday(QDate(2025, 3, 14), QTime(23, 30), Qt::LocalTime);
        QCOMPARE(store.todayTally(friday), (HabitTally::Count{done, 2}));
    }

    // The companion's habit line on Friday 14 March 2025 (weekday 6), with the log of the days before.
    void leads_data()
    {
        QTest::addColumn<QJsonArray>("habits");
        QTest::addColumn<QJsonObject>("log");
        QTest::addColumn<QStringList>("expected");

        // Journal is met on the 12th, 13th and 14th, a run of 3. Train has no run, and then the
        // words about it are left out.
        QTest::newRow("one met with a streak, one not yet")
            << QJsonArray{named(1, u"Journal"_s, 1, everyDayJson), named(2, u"Train"_s, 1, everyDayJson)}
            << QJsonObject{{u"2025-03-14"_s, QJsonObject{{idOf(1), 1}}},
                           {u"2025-03-13"_s, QJsonObject{{idOf(1), 1}}},
                           {u"2025-03-12"_s, QJsonObject{{idOf(1), 1}, {idOf(2), 0}}}}
            << QStringList{u"[VELLMORA HABITS] My habits today, 1 of 2 done: Journal: 1/1 today, 3-day streak; "
                           "Train: 0/1 today."_s};
        // With nothing due the result is an empty list, not a line that says 0 of 0.
        QTest::newRow("nothing due today: no line")
            << QJsonArray{named(1, u"Swim"_s, 1, {2})} << QJsonObject{} << QStringList{};
        // Today's 1 of 2 is passed over rather than taken as a break. The 13th with 2 and the 12th
        // with 3 reach the target; the 11th with 1 does not and ends the run at 2.
        QTest::newRow("not yet done today keeps the run")
            << QJsonArray{named(1, u"Read"_s, 2, everyDayJson)}
            << QJsonObject{{u"2025-03-14"_s, QJsonObject{{idOf(1), 1}}},
                           {u"2025-03-13"_s, QJsonObject{{idOf(1), 2}}},
                           {u"2025-03-12"_s, QJsonObject{{idOf(1), 3}}},
                           {u"2025-03-11"_s, QJsonObject{{idOf(1), 1}}}}
            << QStringList{u"[VELLMORA HABITS] My habits today, 0 of 1 done: Read: 1/2 today, 2-day streak."_s};
        // Friday, Wednesday and Monday are due and met. The 8th is a Saturday and not due, so its
        // count adds nothing and the run stays at 3.
        QTest::newRow("days off do not break the run")
            << QJsonArray{named(1, u"Lift"_s, 1, {2, 4, 6})}
            << QJsonObject{{u"2025-03-14"_s, QJsonObject{{idOf(1), 1}}},
                           {u"2025-03-12"_s, QJsonObject{{idOf(1), 1}}},
                           {u"2025-03-10"_s, QJsonObject{{idOf(1), 1}}},
                           {u"2025-03-08"_s, QJsonObject{{idOf(1), 1}}}}
            << QStringList{u"[VELLMORA HABITS] My habits today, 1 of 1 done: Lift: 1/1 today, 3-day streak."_s};
        // The line names twelve habits at most, in stored order, so H13 is the one left out. The
        // count in front still covers all thirteen.
        QJsonArray thirteen;
        QStringList listed;
        for (int n = 1; n <= 13; ++n) {
            thirteen.append(named(n, u"H"_s + QString::number(n), 1, everyDayJson));
            if (n <= 12)
                listed.append(u"H"_s + QString::number(n) + u": 0/1 today"_s);
        }
        QTest::newRow("thirteen due: twelve listed, all counted")
            << thirteen << QJsonObject{}
            << QStringList{u"[VELLMORA HABITS] My habits today, 0 of 13 done: "_s + listed.join(u"; "_s) + u"."_s};
    }
    void leads()
    {
        QFETCH(QJsonArray, habits);
        QFETCH(QJsonObject, log);
        QFETCH(QStringList, expected);
        HabitStoreRig rig;
        MemoryDefaults &defaults = rig.defaults;
        FakeClock &clock = rig.clock;
        defaults.setData(QStringLiteral("habitsV1"), QJsonDocument(habits).toJson());
        defaults.setData(QStringLiteral("habitLogV1"), QJsonDocument(log).toJson());
        HabitStore store(defaults, clock, rig.today, rig.essence);
        // Makes sure the habits were read at all. Otherwise the row that expects no line would
        // pass for the wrong reason.
        QCOMPARE(store.habits().size(), habits.size());
        QCOMPARE(store.leads(QDateTime(QDate(2025, 3, 14), QTime(21, 0), Qt::LocalTime)), expected);
    }

    // Across the change to summer time (30 March 2025 in this zone) the run counts calendar days.
    void streakAcrossClockChange()
    {
        HabitStoreRig rig;
        MemoryDefaults &defaults = rig.defaults;
        FakeClock &clock = rig.clock;
        QJsonObject log;
        // The 27th to the 31st make five days. The 30th has only 23 hours, so going back 24 hours
        // from 00:30 on the 31st would land at 23:30 on the 29th, skip a day and give 4.
        for (int day = 27; day <= 31; ++day)
            log[u"2025-03-"_s + QString::number(day)] = QJsonObject{{idOf(1), 1}};
        defaults.setData(QStringLiteral("habitsV1"),
                         QJsonDocument(QJsonArray{named(1, u"Walk"_s, 1, everyDayJson)}).toJson());
        defaults.setData(QStringLiteral("habitLogV1"), QJsonDocument(log).toJson());
        HabitStore store(defaults, clock, rig.today, rig.essence);
        // The rig's clock still shows 14 March, so the run has to be counted from the time passed
        // in.
        QCOMPARE(store.streak(store.habits().first(), QDateTime(QDate(2025, 3, 31), QTime(0, 30), Qt::LocalTime)), 5);
    }

    void weekdayCountsFromSunday()
    {
        // QDate counts from Monday as 1 to Sunday as 7, whereas the habits' days begin with Sunday
        // as 1. Sunday and Saturday are the two ends, where a shift by one would show.
        QCOMPARE(HabitStore::weekday(QDateTime(QDate(2025, 3, 16), QTime(12, 0), Qt::LocalTime)), 1);
        QCOMPARE(HabitStore::weekday(QDateTime(QDate(2025, 3, 15), QTime(12, 0), Qt::LocalTime)), 7);
    }

    void unreadableHabitsStartEmpty()
    {
        HabitStoreRig rig;
        MemoryDefaults &defaults = rig.defaults;
        FakeClock &clock = rig.clock;
        QJsonObject badPart = habit(reading, 1, {1});
        // One unknown part makes the whole list unreadable: the valid habit before it is not kept
        // either.
        badPart.insert(QStringLiteral("part"), QStringLiteral("night"));
        defaults.setData(QStringLiteral("habitsV1"),
                         QJsonDocument(QJsonArray{habit(walking, 1, {1}), badPart}).toJson());
        HabitStore store(defaults, clock, rig.today, rig.essence);
        QVERIFY(store.habits().isEmpty());
        QCOMPARE(store.todayTally(clock.now()), (HabitTally::Count{0, 0}));
    }

    // Taps on Friday 14 March 2025: the count runs up to the target and wraps to 0; every return to the
    // target notes a practice, and essence comes once that day. A habit not due today rewards the same.
    void tapCycles_data()
    {
        QTest::addColumn<qint64>("target");
        QTest::addColumn<QJsonArray>("days");
        QTest::addColumn<QList<qint64>>("counts");
        QTest::addColumn<QList<int>>("practices");
        // The practice noted at the third tap stays when the fourth wraps the count to 0, and the
        // seventh notes a second one.
        QTest::newRow("target 3, due") << qint64(3) << everyDayJson << QList<qint64>{1, 2, 3, 0, 1, 2, 3}
                                       << QList<int>{0, 0, 1, 1, 1, 1, 2};
        // With a target of 1 every second tap undoes the one before, so practices are noted at
        // taps 1 and 3.
        QTest::newRow("target 1, not due today")
            << qint64(1) << QJsonArray{2} << QList<qint64>{1, 0, 1} << QList<int>{1, 1, 2};
    }
    void tapCycles()
    {
        QFETCH(qint64, target);
        QFETCH(QJsonArray, days);
        QFETCH(QList<qint64>, counts);
        QFETCH(QList<int>, practices);
        HabitStoreRig rig;
        QJsonObject read = named(1, u"Read"_s, target, days);
        rig.store({read});
        auto store = rig.open();
        // One copy serves for all taps, because the count lives in the log under the habit's id
        // and not in the habit.
        const Habit habit = store->habits().first();
        // The reward is claimed under the day and the habit's id. This keeps it to once a day for
        // the habit, however often the count wraps.
        const QString onceKey = u"habit:2025-03-14:"_s + idOf(1);
        // Stays -1 until the target is first reached, then holds the total after that reward,
        // which must still be the total after the last tap.
        int firstCredit = -1;
        for (qsizetype tap = 0; tap < counts.size(); ++tap) {
            store->tap(habit);
            QCOMPARE(store->count(habit, rig.clock.now()), counts.at(tap));
            // Each tap is written at once. A missing entry would read as 0 too, so after a wrap
            // this does not tell a stored 0 from none.
            QCOMPARE(rig.storedLog()[u"2025-03-14"_s].toObject()[idOf(1)].toInteger(), counts.at(tap));
            QCOMPARE(rig.practices().size(), practices.at(tap));
            if (practices.at(tap) > 0 && firstCredit < 0) {
                QVERIFY(rig.essence.isClaimed(onceKey));
                QCOMPARE(rig.essence.recent().first().label, u"Habit \u00b7 Read"_s);
                firstCredit = rig.essence.total();
                QVERIFY(firstCredit > 0);
            }
        }
        QVERIFY(rig.practices().contains(u"habit"_s));
        QCOMPARE(rig.essence.total(), firstCredit);
        QCOMPARE(rig.essence.recent().size(), 1);
        // Tapping does not make a habit due: the one for Mondays only stays out of Friday's tally.
        QCOMPARE(store->todayTally(rig.clock.now()).due, days.contains(6) ? 1 : 0);
        // What was tapped is there after a restart.
        auto again = rig.open();
        QCOMPARE(again->count(again->habits().first(), rig.clock.now()), counts.last());
    }

    // The current and best runs on Friday 14 March 2025; the log names the met days by how far back they are.
    void streakAndBest_data()
    {
        QTest::addColumn<QJsonArray>("days");
        QTest::addColumn<QJsonObject>("log");
        QTest::addColumn<qint64>("streak");
        QTest::addColumn<qint64>("best");
        QTest::addColumn<qint64>("target");
        const QJsonArray monday{2};
        // Today's open count neither ends the run nor adds to it, so the days before give 3. With
        // today met, the next row gives 4.
        QTest::newRow("three days before, today open")
            << everyDayJson << metDaysBack(idOf(1), {1, 2, 3}) << 3LL << 3LL << 1LL;
        QTest::newRow("and today met") << everyDayJson << metDaysBack(idOf(1), {0, 1, 2, 3}) << 4LL << 4LL << 1LL;
        // The five days from 34 to 30 back form an older run that sets the best, while the current
        // run is only yesterday and today.
        QTest::newRow("five last month, two up to today")
            << everyDayJson << metDaysBack(idOf(1), {0, 1, 30, 31, 32, 33, 34}) << 2LL << 5LL << 1LL;
        // 4, 11 and 18 days back are Mondays: 10 March, 3 March and 24 February. The days between
        // are not due and are passed over; 17 February is unmet and ends the run.
        QTest::newRow("Mondays only: the last three met, the one before not")
            << monday << metDaysBack(idOf(1), {4, 11, 18}) << 3LL << 3LL << 1LL;
        QTest::newRow("met only on days that are not due")
            << monday << metDaysBack(idOf(1), {1, 2, 3}) << 0LL << 0LL << 1LL;
        QTest::newRow("nothing met in the year") << everyDayJson << QJsonObject{} << 0LL << 0LL << 1LL;
        // The target in this row is 2: the two days before have 2 each, today only 1.
        QJsonObject unmetToday = metDaysBack(idOf(1), {1, 2}, 2);
        unmetToday[u"2025-03-14"_s] = QJsonObject{{idOf(1), 1}};
        QTest::newRow("unmet today keeps both") << everyDayJson << unmetToday << 2LL << 2LL << 2LL;
        // The best run is searched back to 14 March 2024, 365 days ago; 13 March 2024 is outside.
        // The current run is 0 here because yesterday was not met.
        QTest::newRow("the first day of the year counts")
            << everyDayJson << metDaysBack(idOf(1), {365}) << 0LL << 1LL << 1LL;
        QTest::newRow("the day before it does not") << everyDayJson << metDaysBack(idOf(1), {366}) << 0LL << 0LL << 1LL;
    }
    void streakAndBest()
    {
        QFETCH(QJsonArray, days);
        QFETCH(QJsonObject, log);
        QFETCH(qint64, streak);
        QFETCH(qint64, best);
        QFETCH(qint64, target);
        HabitStoreRig rig;
        rig.store({named(1, u"Walk"_s, target, days)}, log);
        auto store = rig.open();
        const Habit habit = store->habits().first();
        QCOMPARE(store->streak(habit, rig.clock.now()), streak);
        QCOMPARE(store->best(habit, rig.clock.now()), best);
    }

    // A write keeps the log day exactly 366 days back and drops the one before it.
    void writingPrunesTheLog()
    {
        HabitStoreRig rig;
        // 366 days back is 13 March 2024, 367 is the 12th, and 3 is 11 March 2025. The log thus
        // keeps one day more than the best run looks at.
        rig.store({named(1, u"Walk"_s, 1, everyDayJson)}, metDaysBack(idOf(1), {366, 367, 3}));
        auto store = rig.open();
        // Opening a store does not prune: all three days are there until something is written.
        QCOMPARE(store->log().size(), 3);
        store->tap(store->habits().first());
        const QJsonObject log = rig.storedLog();
        // The keys come sorted and ISO dates sort by time, so the list runs from the oldest day to
        // the one just tapped.
        QCOMPARE(log.keys(), (QStringList{u"2024-03-13"_s, u"2025-03-11"_s, u"2025-03-14"_s}));
        // The log in memory is pruned along with the stored one, so a running store and a
        // restarted one agree.
        QCOMPARE(store->log().keys(), log.keys());
    }

    void addingEditingAndRemoving()
    {
        HabitStoreRig rig;
        rig.store({named(1, u"Walk"_s, 1, everyDayJson)}, metDaysBack(idOf(1), {0}));
        auto store = rig.open();
        Habit walk = store->habits().first();

        // Saving a habit that is gone stores nothing.
        const auto before = rig.defaults.data(u"habitsV1"_s);
        Habit gone = walk;
        // update goes by the id and does not add a habit it cannot find. Adding it would bring
        // back a habit removed while it was being edited.
        gone.id = idOf(9);
        store->update(gone);
        QCOMPARE(rig.defaults.data(u"habitsV1"_s), before);

        walk.name = u" Walk far"_s;
        walk.target = 2;
        store->update(walk);
        Habit read{idOf(2), u"Read"_s};
        store->add(read);
        // Read through a new store, so both changes must already be written. The edited habit
        // keeps its place and its leading space; the added one goes last.
        QCOMPARE(rig.open()->habits(), (QList<Habit>{walk, read}));

        store->remove(walk.id);
        QCOMPARE(store->habits(), QList<Habit>{read});
        // Removing a habit leaves its counts in the log. The tally goes by the habits still
        // stored, so only Read is due and none is done.
        QCOMPARE(store->log().value(u"2025-03-14"_s).value(idOf(1)), 1);
        QCOMPARE(store->todayTally(rig.clock.now()), (HabitTally::Count{0, 1}));
        QCOMPARE(rig.open()->habits(), QList<Habit>{read});
    }

    void suggestionsAreTheTen()
    {
        const QList<Habit> offered = HabitStore::suggestions();
        QStringList names;
        QList<HabitPart> parts;
        for (const Habit &habit : offered) {
            names.append(habit.name);
            parts.append(habit.part);
            QCOMPARE(habit.target, 1);
            QVERIFY(Json::canonicalId(habit.id));
        }
        // Names and order both matter beyond this list: the add sheet uses the names as keys and
        // stores its picks in this order.
        QCOMPARE(names, (QStringList{u"Hydrate + electrolytes"_s, u"No phone for the first 15 minutes"_s,
                                     u"Prayer, silence or grounding"_s, u"Move, walk or stretch"_s, u"Train"_s,
                                     u"Read one insight"_s, u"Caffeine cutoff by 3:30 PM"_s,
                                     u"One meaningful connection"_s, u"Journal"_s, u"Protect the sleep window"_s}));
        using P = HabitPart;
        QCOMPARE(parts, (QList<P>{P::morning, P::morning, P::morning, P::anytime, P::anytime, P::anytime, P::afternoon,
                                  P::anytime, P::evening, P::evening}));
        // Train leaves out Sunday, while Journal, at index 8, is due on all seven days.
        QCOMPARE(offered.at(4).days, (QList<int>{2, 3, 4, 5, 6, 7}));
        QCOMPARE(offered.at(4).symbol, u"figure.strengthtraining.traditional"_s);
        QCOMPARE(offered.at(8).days, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        // Ids are made anew on each call, so two calls never give the same habit twice. Code that
        // needs the ids again has to keep the list it got.
        QVERIFY(HabitStore::suggestions().first().id != offered.first().id);
    }
};

// Nothing above needs a window or QML, so the main without a GUI is enough.
VQ_TEST_GUILESS_MAIN(TestHabitStore)
#include "tst_habitstore.moc"

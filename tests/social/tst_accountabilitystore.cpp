/*
 * Tests the store of commitments and the report made from it, without a window. Each test builds
 * its own rig over a day fixture, changes the store and then looks at the list in memory, at the
 * JSON in the settings, or at both. Calling reopen() rebuilds the store from the settings, which
 * shows what a relaunch would bring back. The report tests also fill the day store with check-ins,
 * tasks and goals, since the report draws on them as well as on the commitments.
 */
#include "AccountabilityStore.h"
#include "TestMain.h"

#include "../day/DayFixture.h"

#include "EssenceLedger.h"
#include "Json.h"
#include "KeptDays.h"

#include <QJsonArray>
#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The store over a day fixture; open() again reads what the settings hold, as a relaunch does.
struct AccountabilityStoreRig
{
    AccountabilityStoreRig() { reopen(); }

    // The store is released before the kept days it was built on, and both before the day fixture
    // opens again. They are then rebuilt on the day store of that moment, so a reference taken
    // from the rig before this call should not be used after it.
    void reopen()
    {
        store.reset();
        kept.reset();
        day.open();
        kept = std::make_unique<KeptDays>(day.defaults, day.clock, *day.store);
        store = std::make_unique<AccountabilityStore>(
            AccountabilityStore::Parts{day.defaults, day.clock, *day.store, *day.essence, *kept});
    }
    // Gives an empty array when the settings hold no array under the key.
    QJsonArray stored() const { return day.storedJson(AccountabilityStore::settingsKey).toArray(); }

    DayFixture day;
    std::unique_ptr<KeptDays> kept;
    std::unique_ptr<AccountabilityStore> store;
};

// A day with all four areas rated alike, so a report case can state its check-in as a single
// number.
TodayDay scoredDay(int axis)
{
    TodayDay day;
    day.checkin = TodayDay::Checkin{
        {u"stability"_s, axis}, {u"execution"_s, axis}, {u"regulation"_s, axis}, {u"closure"_s, axis}};
    return day;
}

const QDateTime due = DayFixture::localTime(2025, 7, 4); // a Friday

} // namespace

class TestAccountabilityStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The report writes due dates in the default locale, and the expected lines have the US
    // English "Fri, Jul 4".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void addTrimsAndIgnoresBlanks()
    {
        AccountabilityStoreRig rig;
        rig.store->add(u" \n\t "_s, due);
        QVERIFY(rig.store->commitments().isEmpty());
        // A blank text is dropped before the write, so the settings key does not come into being
        // at all.
        QVERIFY(!rig.day.defaults.data(AccountabilityStore::settingsKey)); // nothing written

        rig.store->add(u"Call mum"_s, due);
        rig.store->add(u"  Run 5 km \n"_s, due);
        QCOMPARE(rig.store->commitments().size(), 2);
        // Newest first: the commitment added second is at the top, with the spaces and the line
        // break around it gone.
        const Commitment &top = rig.store->commitments().first();
        QCOMPARE(top.text, u"Run 5 km"_s);
        QCOMPARE(top.due, due);
        QVERIFY(!top.done);
        QVERIFY(Json::isId(top.id));

        const QJsonObject stored = rig.stored().first().toObject();
        // QJsonObject returns its keys sorted, so the expected list is alphabetical and says
        // nothing about the order of writing.
        QCOMPARE(stored.keys(), (QStringList{u"done"_s, u"due"_s, u"id"_s, u"text"_s}));
        QCOMPARE(stored.value(u"id"_s).toString(), top.id);
        // Seconds since 2001-01-01 UTC, not the Unix epoch.
        QCOMPARE(stored.value(u"due"_s).toDouble(), double(due.toSecsSinceEpoch() - 978307200));

        rig.reopen();
        QCOMPARE(rig.store->commitments().first().text, u"Run 5 km"_s);
        QCOMPARE(rig.store->commitments().last().text, u"Call mum"_s);
    }

    void toggleCreditsOnceAndNotesEveryKeep()
    {
        AccountabilityStoreRig rig;
        rig.store->add(u"Call mum"_s, due);
        const QString id = rig.store->commitments().first().id;

        rig.store->toggle(id);
        // The sum of the three balances, so the test depends on something being credited and not
        // on how it is divided.
        const double afterFirst = rig.day.essence->zovoz() + rig.day.essence->dusa() + rig.day.essence->orlin();
        QVERIFY(afterFirst > 0);
        // The claim is stored under the commitment's id, and it is what lets a later keep of the
        // same commitment be recognised.
        QVERIFY(rig.day.essence->isClaimed(u"commit:"_s + id));
        rig.store->toggle(id); // open again
        rig.store->toggle(id); // kept again
        QVERIFY(rig.store->commitments().first().done);
        const double afterThird = rig.day.essence->zovoz() + rig.day.essence->dusa() + rig.day.essence->orlin();
        // Three toggles make it kept, open and kept again. The second keep earns nothing more, yet
        // it is noted, so "step" stands twice among today's practices.
        QCOMPARE(afterThird, afterFirst);
        QCOMPARE(rig.day.store->today().practices, (QStringList{u"step"_s, u"step"_s}));
        QVERIFY(rig.stored().first().toObject().value(u"done"_s).toBool());
    }

    void toggleOfUnknownIdWritesNothing()
    {
        AccountabilityStoreRig rig;
        rig.store->toggle(Json::newId());
        // With no match there is no change to save. Removing an unknown id behaves differently and
        // does write.
        QVERIFY(!rig.day.defaults.data(AccountabilityStore::settingsKey));
    }

    void removeKeepsOrderAndAlwaysWrites()
    {
        AccountabilityStoreRig rig;
        for (const QString &text : {u"a"_s, u"b"_s, u"c"_s})
            rig.store->add(text, due);
        // Adding a, b and c gives the order c, b, a, so position 1 is "b" and the neighbours keep
        // their order.
        rig.store->remove(rig.store->commitments().at(1).id);
        QCOMPARE(rig.stored().size(), 2);
        QCOMPARE(rig.store->commitments().first().text, u"c"_s);
        QCOMPARE(rig.store->commitments().last().text, u"a"_s);

        // The stored list is deleted behind the store's back. Removing an id that matches nothing
        // then writes the two commitments in memory out again.
        rig.day.defaults.remove(AccountabilityStore::settingsKey);
        rig.store->remove(Json::newId());
        QCOMPARE(rig.stored().size(), 2);
    }

    void writesTheHundredNewest()
    {
        AccountabilityStoreRig rig;
        // Adds "0" to "100", which is one more than is stored. The oldest, "0", is left out of the
        // settings but stays in memory until the reopening, after which the list runs from "100"
        // down to "1".
        for (int i = 0; i < 101; ++i)
            rig.store->add(QString::number(i), due);
        QCOMPARE(rig.store->commitments().size(), 101); // memory keeps them all
        QCOMPARE(rig.stored().size(), AccountabilityStore::mostStored);
        rig.reopen();
        QCOMPARE(rig.store->commitments().size(), 100);
        QCOMPARE(rig.store->commitments().first().text, u"100"_s);
        QCOMPARE(rig.store->commitments().last().text, u"1"_s);
    }

    void unreadableListStartsEmpty()
    {
        AccountabilityStoreRig rig;
        // The one entry has an id that cannot be read, and the store then starts with an empty
        // list instead of failing.
        rig.day.storeJson(AccountabilityStore::settingsKey, QJsonArray{QJsonObject{{u"id"_s, u"not an id"_s}}});
        rig.reopen();
        QVERIFY(rig.store->commitments().isEmpty());
    }

    void report_data()
    {
        QTest::addColumn<QString>("partner");
        QTest::addColumn<bool>("week");
        QTest::addColumn<QString>("doneTask");     // today's first task, done, when not empty
        QTest::addColumn<int>("checkinToday");     // every axis of today's check-in; 0 for none
        QTest::addColumn<int>("scoredDaysBefore"); // days before today with a check-in of 3s
        QTest::addColumn<int>("open");             // open commitments, added first
        QTest::addColumn<int>("kept");             // kept commitments, added after
        QTest::addColumn<double>("goal");          // one goal's progress; negative for none
        QTest::addColumn<QStringList>("lines");

        const QString bullet = u"\u2022 "_s;
        const QString dayHead = u"Hey \u2014 my Torvanel day:"_s;
        QTest::newRow("nothing at all") << QString() << false << QString() << 0 << 0 << 0 << 0 << -1.0
                                        << QStringList{dayHead, bullet + u"Streak: 0 days"_s,
                                                       bullet + u"Days kept this week: 0 of 7"_s, u"Hold me to it."_s};
        // Today has no check-in, yet the streak is 5: a day still running does not break it. Five
        // scored days are too few for a trend line.
        QTest::newRow("named, a week, no trend yet")
            << u"Sam"_s << true << QString() << 0 << 5 << 0 << 0 << -1.0
            << QStringList{u"Hey Sam \u2014 my Torvanel week:"_s, bullet + u"Streak: 5 days"_s,
                           bullet + u"Days kept this week: 5 of 7"_s, u"Hold me to it."_s};
        // The sixth scored day brings the trend in. All scores are equal, so it is 0 and is
        // written "+0". The week counts back from today, which is why all six days are in it.
        QTest::newRow("a trend of 0 gets a plus")
            << u"Sam"_s << true << QString() << 0 << 6 << 0 << 0 << -1.0
            << QStringList{u"Hey Sam \u2014 my Torvanel week:"_s, bullet + u"Streak: 6 days"_s,
                           bullet + u"Days kept this week: 6 of 7"_s, bullet + u"Ridid trend: +0"_s,
                           u"Hold me to it."_s};
        QTest::newRow("a day report never shows the trend")
            << u"Sam"_s << false << QString() << 0 << 6 << 0 << 0 << -1.0
            << QStringList{u"Hey Sam \u2014 my Torvanel day:"_s, bullet + u"Streak: 6 days"_s,
                           bullet + u"Days kept this week: 6 of 7"_s, u"Hold me to it."_s};
        // A done task is enough to keep today, which makes the streak one "day" in the singular,
        // but without a check-in there is no score line. Progress of 0.999 is 99.9 percent and is
        // cut to 99, so an unfinished goal never reads 100%. The "%2" in the task must come
        // through unchanged.
        QTest::newRow("kept today, singular, done task, goal cut toward zero")
            << QString() << false << u"Write %2 the plan"_s << 0 << 0 << 0 << 0 << 0.999
            << QStringList{dayHead,
                           bullet + u"Streak: 1 day (kept today)"_s,
                           bullet + u"Days kept this week: 1 of 7"_s,
                           bullet + u"Done today: Write %2 the plan"_s,
                           bullet + u"Goal \"Ship it\": 99%"_s,
                           u"Hold me to it."_s};
        // Fives in all four areas give the full score of 100, whose phase is "In flow", and the
        // check-in also keeps today.
        QTest::newRow("today's score and its phase")
            << QString() << false << QString() << 5 << 0 << 0 << 0 << -1.0
            << QStringList{dayHead, bullet + u"Streak: 1 day (kept today)"_s, bullet + u"Ridid today: 100 (In flow)"_s,
                           bullet + u"Days kept this week: 1 of 7"_s, u"Hold me to it."_s};
        // The open ones are numbered 0 to 6 and the newest five are listed, from 6 down to 2. The
        // two kept ones were added later still, but they appear just as a count and take no place
        // in the list.
        QTest::newRow("five newest open, kept counted") << QString() << false << QString() << 0 << 0 << 7 << 2 << -1.0
                                                        << QStringList{dayHead,
                                                                       bullet + u"Streak: 0 days"_s,
                                                                       bullet + u"Days kept this week: 0 of 7"_s,
                                                                       u"My commitments:"_s,
                                                                       u"  \u2013 open 6 (by Fri, Jul 4)"_s,
                                                                       u"  \u2013 open 5 (by Fri, Jul 4)"_s,
                                                                       u"  \u2013 open 4 (by Fri, Jul 4)"_s,
                                                                       u"  \u2013 open 3 (by Fri, Jul 4)"_s,
                                                                       u"  \u2013 open 2 (by Fri, Jul 4)"_s,
                                                                       u"Commitments kept: 2"_s,
                                                                       u"Hold me to it."_s};
    }
    void report()
    {
        QFETCH(QString, partner);
        QFETCH(bool, week);
        QFETCH(QString, doneTask);
        QFETCH(int, checkinToday);
        QFETCH(int, scoredDaysBefore);
        QFETCH(int, open);
        QFETCH(int, kept);
        QFETCH(double, goal);
        QFETCH(QStringList, lines);

        AccountabilityStoreRig rig;
        QMap<QString, TodayDay> days;
        // Starts at 1, so today stays without a record and the days before it run on without a
        // gap.
        for (int n = 1; n <= scoredDaysBefore; ++n)
            days.insert(TodayStore::dayKey(rig.day.clock.now().addDays(-n)), scoredDay(3));
        rig.day.storeDays(days);
        // The days were written straight to the settings, so the day store has to be opened again
        // to read them.
        rig.reopen();
        // Taken after the reopening, and not used again once the rig is reopened further down.
        TodayStore &today = *rig.day.store;
        if (!doneTask.isEmpty()) {
            today.setTask(0, doneTask);
            today.toggleTask(0);
        }
        if (checkinToday > 0)
            today.checkIn(*scoredDay(checkinToday).checkin);
        if (goal >= 0) {
            // A goal is added without progress, so the value is set on a copy that is then handed
            // back to the store.
            today.addGoal(u"Ship it"_s, QString(), QString());
            TodayGoal changed = today.goals().first();
            changed.progress = goal;
            today.updateGoal(changed);
        }
        for (int i = 0; i < open; ++i)
            rig.store->add(u"open "_s + QString::number(i), due);
        for (int i = 0; i < kept; ++i) {
            rig.store->add(u"kept "_s + QString::number(i), due);
            // The commitment just added is first, so the open ones from the loop above stay open.
            rig.store->toggle(rig.store->commitments().first().id);
        }
        // Keeping a commitment notes a practice, which keeps today; leave that out of the figures above.
        if (kept > 0) {
            TodayDay plain = today.today();
            plain.practices.reset();
            QMap<QString, TodayDay> reset = today.days();
            reset.insert(today.todayKey(), plain);
            // Writes out what the day store still has pending before the changed days are stored,
            // so that a late write cannot put the practices back.
            today.flush();
            rig.day.storeDays(reset);
            rig.reopen();
            // Shows that the reopening changed the days alone and the commitments came back
            // complete.
            QCOMPARE(rig.store->commitments().size(), open + kept);
        }

        const QString report = rig.store->report(partner, week);
        // Compared line by line, so a missing, additional or misplaced line fails and the whole
        // order of the report is fixed.
        QCOMPARE(report.split(u'\n'), lines);
        QVERIFY(!report.endsWith(u'\n'));
    }
};

VQ_TEST_GUILESS_MAIN(TestAccountabilityStore)
#include "tst_accountabilitystore.moc"

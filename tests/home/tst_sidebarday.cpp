/*
 * Tests the day card of the sidebar on a fake clock, so that moments of a day can be set instead
 * of waited for. The two static functions, for the arc and for the status text, are tested with
 * tables of values. The rest uses DayRig, changes the day's store, its rhythm or the clock, and
 * checks both that SidebarDay signals the change and that it then reads the new value from its
 * source.
 */
#include "DayRhythm.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeWakeEvents.h"
#include "LiveIsland.h"
#include "MemoryDefaults.h"
#include "SidebarDay.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TodayStore.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The moments share one date, so they differ in time of day alone; the value is in local time.
QDateTime at(int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 1, 15), QTime(hour, minute));
}

// The day model over stores in memory on a fake clock at noon.
struct DayRig
{
    // The order matters: each member is built from ones above it, with day last because it reads
    // the clock, the store, the rhythm and the ledger.
    TempHome home;
    MemoryDefaults defaults;
    FakeClock clock{at(12)};
    EssenceLedger essence{defaults, clock};
    TodayStore today{defaults, clock, home.paths(), essence};
    LiveIsland island{clock};
    FakeWakeEvents wake;
    DayRhythm rhythm{{clock, defaults, today, island, wake, {}}, {}};
    SidebarDay day{{clock, today, rhythm, essence}};
};

} // namespace

class TstSidebarDay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arcRunsFromSixToTheEvening_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<int>("eveningMinutes");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<double>("progress");

        // The arc is the time since 06:00 divided by the span from 06:00 to the evening. With the
        // evening at 1320 minutes, 22:00, noon is 6 of 16 hours, or 0.375.
        QTest::newRow("noon, evening 22:00") << at(12) << 1320 << false << 0.375;
        QTest::newRow("06:00 is the start") << at(6) << 1320 << false << 0.0;
        // 03:00 would come out negative, and 23:30 two rows below above 1; both are held to the
        // range from 0 to 1.
        QTest::newRow("before dawn stays empty") << at(3) << 1320 << false << 0.0;
        QTest::newRow("the evening time fills it") << at(22) << 1320 << false << 1.0;
        QTest::newRow("after the evening stays full") << at(23, 30) << 1320 << false << 1.0;
        // An earlier evening shortens the span: 15:00 is 9 of the 12 hours up to 18:00, or 0.75.
        QTest::newRow("evening 18:00, at 15:00") << at(15) << 1080 << false << 0.75;
        // Closing overrides the clock. By time alone 09:00 would give 3 of 16 hours, 0.1875.
        QTest::newRow("a closed day is full") << at(9) << 1320 << true << 1.0;
        // An evening before 06:00 leaves a span of at most a second: the arc is full once past it.
        QTest::newRow("evening before dawn") << at(12) << 300 << false << 1.0;
    }
    void arcRunsFromSixToTheEvening()
    {
        QFETCH(QDateTime, moment);
        QFETCH(int, eveningMinutes);
        QFETCH(bool, closed);
        QFETCH(double, progress);
        QCOMPARE(SidebarDay::arcProgress(moment, eveningMinutes, closed), progress);
    }

    void statusFollowsTheOutcome_data()
    {
        QTest::addColumn<std::optional<QString>>("outcome");
        QTest::addColumn<QString>("key");

        // No outcome means the day is still open. The key keeps its %@ placeholder, as the time is
        // filled in elsewhere.
        QTest::newRow("open") << std::optional<QString>() << u"Close at %@"_s;
        QTest::newRow("kept") << std::optional<QString>(u"kept"_s) << u"Kept"_s;
        QTest::newRow("half") << std::optional<QString>(u"half"_s) << u"Half kept"_s;
        QTest::newRow("let go") << std::optional<QString>(u"letGo"_s) << u"Let go"_s;
        // The comparison is case-sensitive: Kept is not the stored word kept, so it is treated
        // like a day still open.
        QTest::newRow("unknown outcome") << std::optional<QString>(u"Kept"_s) << u"Close at %@"_s;
    }
    void statusFollowsTheOutcome()
    {
        QFETCH(std::optional<QString>, outcome);
        QFETCH(QString, key);
        QCOMPARE(SidebarDay::statusKeyFor(outcome), key);
    }

    // The card reads today's record: nothing set, then the intention, then the closed day.
    void followsTheDayStore()
    {
        DayRig rig;
        QCOMPARE(rig.day.weekday(), QLocale().dayName(4).toUpper()); // 15 January 2026 is a Thursday
        QVERIFY(!rig.day.hasIntention());
        // An invalid value stands for no score yet, which keeps it apart from a score of 0.
        QVERIFY(!rig.day.zovoz().isValid());
        QCOMPARE(rig.day.essence(), 0);
        // At noon this is also a check of the starting evening time: 0.375 comes out only if it is
        // 22:00.
        QCOMPARE(rig.day.progress(), 0.375);

        QSignalSpy changed(&rig.day, &SidebarDay::changed);
        rig.today.setIntention(u"Be patient with the children"_s, std::nullopt);
        QVERIFY(changed.count() > 0);
        QVERIFY(rig.day.hasIntention());
        QCOMPARE(rig.day.intention(), u"Be patient with the children"_s);
        QCOMPARE(rig.day.statusKey(), u"Close at %@"_s);
        QCOMPARE(rig.day.eveningLabel(), rig.rhythm.eveningLabel());

        rig.today.checkIn({{u"stability"_s, 4}, {u"execution"_s, 3}});
        QVERIFY2(rig.day.zovoz().isValid(), "a check-in gives the day a score");
        // Compared with the store's own score for the same day and moment, so the test does not
        // repeat the formula.
        QCOMPARE(rig.day.zovoz().toInt(), *rig.today.zovozScore(rig.today.today(), rig.clock.now()));
        QVERIFY2(rig.day.essence() > 0, "a check-in earns essence");
        QCOMPARE(rig.day.essence(), rig.essence.total());

        // Forgets the signals of the intention and the check-in, so the count below can only come
        // from closing the day.
        changed.clear();
        rig.today.closeDay(TodayOutcome::Half, u"tired"_s, std::nullopt, QString());
        QVERIFY(changed.count() > 0);
        QCOMPARE(rig.day.statusKey(), u"Half kept"_s);
        // The clock still stands at noon; the arc is full because the day is closed.
        QCOMPARE(rig.day.progress(), 1.0);
        QCOMPARE(rig.day.essence(), rig.essence.total());
    }

    // A new evening time moves the arc at once; the minute's tick moves it with the clock.
    void theArcMovesWithTheEveningAndTheClock()
    {
        DayRig rig;
        QSignalSpy changed(&rig.day, &SidebarDay::changed);
        rig.rhythm.setEveningMinutes(1080);
        // One change must give one signal. The evening is now 18:00, so noon is 6 of 12 hours and
        // the arc goes from 0.375 to 0.5.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rig.day.progress(), 0.5);

        changed.clear();
        // Advances by exactly one tick, the shortest step after which the card must report a
        // change without anything else having happened.
        rig.clock.advance(std::chrono::seconds(SidebarDay::tickSeconds));
        QCOMPARE(changed.count(), 1);
        QVERIFY(rig.day.progress() > 0.5);
        rig.clock.advanceTo(at(18));
        QCOMPARE(rig.day.progress(), 1.0);
    }

    void setItOpensTheMorningPanel()
    {
        DayRig rig;
        // Takes no text, unlike the store's function of the same name: it opens the panel where
        // the intention is written.
        rig.day.setIntention();
        QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::Dawn);
    }
};

VQ_TEST_MAIN(TstSidebarDay)
#include "tst_sidebarday.moc"

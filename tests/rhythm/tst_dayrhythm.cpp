/*
 * Checks when the daily rhythm opens the dawn and evening panels, how long a skip or a snooze
 * holds them back, and how the intention appears on the island. Each test sets up a rig with a
 * fake clock, writes settings and day records, and then builds the rhythm with make() or
 * started(). The order matters, because settings are read when the rhythm is built. After start()
 * the first decision falls three seconds later; from then on timers, waking, recheck() and changes
 * of the day lead to new ones. Tests that call check(), nextCheck() or syncIsland() themselves
 * need no time to pass.
 */
#include "DayRhythm.h"
#include "TestMain.h"

#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeWakeEvents.h"
#include "LiveIsland.h"
#include "MemoryDefaults.h"
#include "RhythmRig.h"
#include "TempHome.h"
#include "TodayStore.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The time is in the zone the process runs in, so the rows about clock changes need a zone that
// changes its clocks on those dates.
QDateTime local(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

// An ordinary winter day, far from any clock change.
QDateTime winter(int hour, int minute, int second = 0)
{
    return local(2026, 1, 15, hour, minute, second);
}

// The rhythm over a day store in memory, a fake clock, a wake source on demand and a switchable call.
struct DayRhythmRig : DayStoreRig
{
    // No stored days are passed on, so each test starts from an empty day store.
    explicit DayRhythmRig(const QDateTime &start)
        : DayStoreRig(start)
    {}

    // Builds the rhythm without starting it, so that a test can still act before the first check.
    // Calling it again replaces the rhythm while settings, store and clock stay as they are, which
    // is how a relaunch is played out; references to the earlier rhythm are then dangling.
    DayRhythm &make(const QStringList &arguments = {})
    {
        // The two lambdas read the flags at the moment they are called, so a test can begin or end
        // a call after the rhythm has been built.
        rhythm =
            std::make_unique<DayRhythm>(DayRhythm::Parts{clock, defaults, today, island, wake,
                                                         [this] { return callActive; }, [this] { return onboarded; }},
                                        arguments);
        return *rhythm;
    }
    // After this the clock still has to advance three seconds before the first decision.
    DayRhythm &started(const QStringList &arguments = {})
    {
        make(arguments).start();
        return *rhythm;
    }

    bool callActive = false;
    // True by default, unlike in RhythmRig, because a rhythm that is not onboarded opens nothing
    // without a launch argument.
    bool onboarded = true;
    // Destroyed before the members of the base rig, whose clock, settings, store, island and wake
    // source it was given.
    std::unique_ptr<DayRhythm> rhythm;
};

} // namespace

class TestDayRhythm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each row as well, which matters here: eveningLabel() changes the default locale,
    // and this puts it back for the rows and tests after it.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    // Evening times are minutes from the start of the day: 1320 is 22 * 60, 720 is noon and 180 is
    // 03:00. Most cases come in pairs on either side of a boundary, so that a limit moved by one
    // minute fails a row.
    void schedule_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<int>("eveningMinutes");
        QTest::addColumn<bool>("intention");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("switchedOff");   // "dawnOn" or "eveningOn", stored false
        QTest::addColumn<QString>("marker");        // a day marker written with today's key
        QTest::addColumn<int>("snoozedMinutesAgo"); // the due panel was left this long ago; -1: never
        QTest::addColumn<DayRhythm::Panel>("expected");

        using P = DayRhythm::Panel;
        const QString none;
        // The morning window, with the default evening at 22:00 and no intention.
        QTest::newRow("03:59 too early") << winter(3, 59) << 1320 << false << false << none << none << -1 << P::None;
        // The morning includes its first minute and excludes its last: 04:00 opens the dawn, 14:00
        // no longer does.
        QTest::newRow("04:00 dawn") << winter(4, 0) << 1320 << false << false << none << none << -1 << P::Dawn;
        QTest::newRow("13:59 dawn") << winter(13, 59) << 1320 << false << false << none << none << -1 << P::Dawn;
        QTest::newRow("14:00 too late") << winter(14, 0) << 1320 << false << false << none << none << -1 << P::None;
        QTest::newRow("dawn with an intention")
            << winter(9, 0) << 1320 << true << false << none << none << -1 << P::None;
        QTest::newRow("dawn switched off")
            << winter(9, 0) << 1320 << false << false << u"dawnOn"_s << none << -1 << P::None;
        QTest::newRow("dawn skipped today")
            << winter(9, 0) << 1320 << false << false << none << u"dawnSkippedOn"_s << -1 << P::None;
        // The two skip markers are independent, so a skipped evening must not hold back the dawn.
        QTest::newRow("evening skip does not stop dawn")
            << winter(9, 0) << 1320 << false << false << none << u"eveningSkippedOn"_s << -1 << P::Dawn;
        QTest::newRow("dawn snoozed 29 min ago")
            << winter(9, 0) << 1320 << false << false << none << none << 29 << P::None;
        // A snooze lasts 30 minutes and is over at the thirtieth: left at 08:30, the dawn is due
        // again at 09:00.
        QTest::newRow("dawn snoozed 30 min ago")
            << winter(9, 0) << 1320 << false << false << none << none << 30 << P::Dawn;
        // An evening at noon cuts the morning short; one before 04:00 leaves no morning at all.
        QTest::newRow("11:59 evening at noon")
            << winter(11, 59) << 720 << false << false << none << none << -1 << P::Dawn;
        QTest::newRow("12:00 evening at noon")
            << winter(12, 0) << 720 << false << false << none << none << -1 << P::None;
        // At 04:00 an evening set for 03:00 has already begun, and without an intention the
        // evening has nothing to close either.
        QTest::newRow("evening at 03:00") << winter(4, 0) << 180 << false << false << none << none << -1 << P::None;

        // The evening, with an intention.
        QTest::newRow("21:59 before evening")
            << winter(21, 59) << 1320 << true << false << none << none << -1 << P::None;
        QTest::newRow("22:00 evening") << winter(22, 0) << 1320 << true << false << none << none << -1 << P::Evening;
        QTest::newRow("23:59 evening") << winter(23, 59) << 1320 << true << false << none << none << -1 << P::Evening;
        QTest::newRow("evening at noon") << winter(12, 0) << 720 << true << false << none << none << -1 << P::Evening;
        // Without an intention the evening never falls due by itself, even with the dawn long
        // past.
        QTest::newRow("evening without intention")
            << winter(22, 0) << 1320 << false << false << none << none << -1 << P::None;
        QTest::newRow("day already closed") << winter(22, 0) << 1320 << true << true << none << none << -1 << P::None;
        QTest::newRow("evening switched off")
            << winter(22, 0) << 1320 << true << false << u"eveningOn"_s << none << -1 << P::None;
        QTest::newRow("evening skipped today")
            << winter(22, 0) << 1320 << true << false << none << u"eveningSkippedOn"_s << -1 << P::None;
        // The time is 22:40 so that the panel was left at 22:11 here and at 22:10 in the next row,
        // both after the evening began.
        QTest::newRow("evening snoozed 29 min ago")
            << winter(22, 40) << 1320 << true << false << none << none << 29 << P::None;
        QTest::newRow("evening snoozed 30 min ago")
            << winter(22, 40) << 1320 << true << false << none << none << 30 << P::Evening;

        // Start of the day plus the minutes: on the day the clocks go forward (Berlin, 29 March 2026) 22:00's
        // minutes land at 23:00 on the wall clock, and on the day they go back (25 October) at 21:00.
        QTest::newRow("spring forward 22:59")
            << local(2026, 3, 29, 22, 59) << 1320 << true << false << none << none << -1 << P::None;
        QTest::newRow("spring forward 23:00")
            << local(2026, 3, 29, 23, 0) << 1320 << true << false << none << none << -1 << P::Evening;
        // On this day 720 minutes after midnight is 13:00 on the wall clock, so at 12:30 the
        // morning is still open.
        QTest::newRow("spring forward noon evening, 12:30 dawn")
            << local(2026, 3, 29, 12, 30) << 720 << false << false << none << none << -1 << P::Dawn;
        QTest::newRow("fall back 20:59") << local(2026, 10, 25, 20, 59) << 1320 << true << false << none << none << -1
                                         << P::None;
        QTest::newRow("fall back 21:00") << local(2026, 10, 25, 21, 0) << 1320 << true << false << none << none << -1
                                         << P::Evening;
        // The shift belongs to the day of the change alone; one day later 1320 minutes mean 22:00
        // again.
        QTest::newRow("day after spring forward 22:00")
            << local(2026, 3, 30, 22, 0) << 1320 << true << false << none << none << -1 << P::Evening;
    }
    // Sets up one row, calls check() directly and compares the panel. The settings and markers are
    // written before make(), and the intention before the day is closed.
    void schedule()
    {
        QFETCH(QDateTime, at);
        QFETCH(int, eveningMinutes);
        QFETCH(bool, intention);
        QFETCH(bool, closed);
        QFETCH(QString, switchedOff);
        QFETCH(QString, marker);
        QFETCH(int, snoozedMinutesAgo);
        QFETCH(DayRhythm::Panel, expected);

        DayRhythmRig rig(at);
        rig.defaults.setInteger(u"eveningMinutes"_s, eveningMinutes);
        if (!switchedOff.isEmpty())
            rig.defaults.setBoolean(switchedOff, false);
        // A marker holds the key of the day it was set on, so today's key is what makes it count.
        if (!marker.isEmpty())
            rig.defaults.setText(marker, TodayStore::dayKey(at));
        if (intention)
            rig.today.setIntention(u"Finish the draft"_s, std::nullopt);
        if (closed)
            rig.today.closeDay(TodayStore::Outcome::Kept, QString(), std::nullopt, QString());
        DayRhythm &rhythm = rig.make();
        // The clock does not advance after this, so the first timed check never fires and check()
        // below is the one decision tested.
        rhythm.start();

        if (snoozedMinutesAgo >= 0) {
            // A snooze runs from the moment the panel is left, so the clock goes back for that
            // moment. With 29 minutes and 09:00 the dawn is left at 08:31.
            rig.clock.setNow(at.addSecs(-60 * snoozedMinutesAgo));
            if (intention) {
                // The panel has to be shown first, since a report for a panel that is not up is
                // ignored. Opened directly, it does not depend on the schedule under test.
                rhythm.presentEvening();
                rhythm.closeEvening(DayRhythm::EveningResult::Later);
            } else {
                rhythm.presentDawn();
                rhythm.closeDawn(false);
            }
            QCOMPARE(rhythm.panel(), DayRhythm::Panel::None);
            rig.clock.setNow(at);
        }

        // Created after the snooze, so that the opening and closing above are not counted.
        QSignalSpy shown(&rhythm, &DayRhythm::panelChanged);
        rhythm.check(at);
        QCOMPARE(rhythm.panel(), expected);
        // One signal for a panel that opens and none when nothing is due; a second one would mean
        // the panel was reported twice.
        QCOMPARE(shown.count(), expected == DayRhythm::Panel::None ? 0 : 1);
    }

    void theTimerFindsTheEveningWithinOneInterval()
    {
        DayRhythmRig rig(winter(21, 57, 30));
        rig.today.setIntention(u"Finish the draft"_s, std::nullopt);
        DayRhythm &rhythm = rig.started();
        rig.clock.advance(3s);
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::None);
        // The first check is at 21:57:33, so whole minutes lead to 22:00:33, where the panel
        // should be up. The limit of ten rounds ends the loop if it never comes.
        for (int minute = 0; minute < 10 && rhythm.panel() == DayRhythm::Panel::None; ++minute)
            rig.clock.advance(60s);
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::Evening);
        QVERIFY(rig.clock.now() >= winter(22, 0));
        // The upper bound leaves 70 seconds after 22:00, enough for one step of the loop and a
        // little more.
        QVERIFY(rig.clock.now() <= winter(22, 1, 10));
    }

    // Moving the clock with setNow() fires no timers, unlike advance(), so the wake signal is the
    // only thing that can open the panel here.
    void wakingChecksAtOnce()
    {
        DayRhythmRig rig(winter(21, 59, 30));
        rig.today.setIntention(u"Finish the draft"_s, std::nullopt);
        DayRhythm &rhythm = rig.started();
        rig.clock.advance(3s);
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::None);
        // The machine slept through the timer: the time moved on, no timer fired.
        rig.clock.setNow(winter(22, 0, 5));
        rig.wake.wake();
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::Evening);
    }

    // At 20:00 neither panel is due, as the morning is over and the evening starts at 22:00. A
    // panel in those rows can therefore only come from the arguments.
    void launchArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<bool>("intention");
        QTest::addColumn<bool>("onboarded");
        QTest::addColumn<DayRhythm::Panel>("expected");

        using P = DayRhythm::Panel;
        QTest::newRow("none, dawn due") << QStringList() << winter(9, 0) << false << true << P::Dawn;
        QTest::newRow("none, not onboarded") << QStringList() << winter(9, 0) << false << false << P::None;
        QTest::newRow("dawn in the evening") << QStringList{u"--dawn"_s} << winter(20, 0) << true << true << P::Dawn;
        // An explicit argument also opens the panel before onboarding, whereas the plain schedule
        // opens nothing then.
        QTest::newRow("dawn before onboarding")
            << QStringList{u"--dawn"_s} << winter(20, 0) << false << false << P::Dawn;
        QTest::newRow("evening early") << QStringList{u"--evening"_s} << winter(9, 0) << true << true << P::Evening;
        // There is nothing to close without an intention, so the dawn is shown in place of the
        // evening.
        QTest::newRow("evening without intention")
            << QStringList{u"--evening"_s} << winter(20, 0) << false << true << P::Dawn;
        // The dawn wins over the evening, although the evening is named first and there is an
        // intention.
        QTest::newRow("both") << QStringList{u"--evening"_s, u"--dawn"_s} << winter(20, 0) << true << true << P::Dawn;
        QTest::newRow("island demo runs the check too")
            << QStringList{u"--island-demo"_s} << winter(9, 0) << false << true << P::Dawn;
    }
    void launchArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QDateTime, at);
        QFETCH(bool, intention);
        QFETCH(bool, onboarded);
        QFETCH(DayRhythm::Panel, expected);

        DayRhythmRig rig(at);
        rig.onboarded = onboarded;
        if (intention)
            rig.today.setIntention(u"Finish the draft"_s, std::nullopt);
        DayRhythm &rhythm = rig.started(arguments);
        // Split at the last millisecond to pin the delay to exactly three seconds, for launch
        // arguments as well as for the ordinary check.
        rig.clock.advance(2999ms);
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::None);
        rig.clock.advance(1ms);
        QCOMPARE(rhythm.panel(), expected);

        const bool demo = arguments.contains(u"--island-demo"_s);
        QCOMPARE(rig.island.activity(u"demo-a"_s).has_value(), demo);
        rig.clock.advance(4s);
        QCOMPARE(rig.island.activity(u"demo-b"_s).has_value(), demo);
        if (demo) {
            // The first demo activity starts with the check at 3 seconds and lasts 600. The second
            // starts 4 seconds later, at 7, and lasts 300, so it ends first.
            QCOMPARE(rig.island.activity(u"demo-a"_s)->ends, at.addSecs(3 + 600));
            QCOMPARE(rig.island.activity(u"demo-b"_s)->ends, at.addSecs(7 + 300));
        }
    }

    // Time passes twice during the call, past the first check and for a minute more, to show that
    // the dawn is held back and not merely late.
    void nothingOpensOnItsOwnDuringACall()
    {
        DayRhythmRig rig(winter(9, 0));
        DayRhythm &rhythm = rig.started();
        rig.callActive = true;
        rig.clock.advance(3s);
        rig.clock.advance(60s);
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::None);
        // The end of the call is told (the root connects voice mode's close): the panel comes at once.
        rig.callActive = false;
        rhythm.recheck();
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::Dawn);
    }

    // The next check is the nearest moment at which the answer can change: the start of the
    // morning, the evening, the end of a snooze or midnight.
    void nextCheck_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<int>("snoozeMinutes"); // of the evening panel, from `at`; -1 none
        QTest::addColumn<QDateTime>("next");
        QTest::newRow("night: dawn opens at 4") << winter(1, 30) << -1 << winter(4, 0);
        // The end of the morning at 14:00 is no such moment, because nothing opens then.
        QTest::newRow("morning: the evening") << winter(9, 0) << -1 << winter(22, 0);
        // A moment that has arrived is not returned again, or the timer would be set for the
        // present time over and over.
        QTest::newRow("the evening itself: midnight") << winter(22, 0) << -1 << local(2026, 1, 16, 0, 0);
        QTest::newRow("late: midnight") << winter(23, 30) << -1 << local(2026, 1, 16, 0, 0);
        QTest::newRow("a snooze ends first") << winter(22, 10) << 30 << winter(22, 40);
        // The snooze would end at 00:20, but midnight comes first and begins a new day.
        QTest::newRow("a snooze past midnight") << winter(23, 50) << 30 << local(2026, 1, 16, 0, 0);
    }
    void nextCheck()
    {
        QFETCH(QDateTime, at);
        QFETCH(int, snoozeMinutes);
        QFETCH(QDateTime, next);
        DayRhythmRig rig(at);
        rig.today.setIntention(u"Finish the draft"_s, std::nullopt);
        DayRhythm &rhythm = rig.make();
        if (snoozeMinutes >= 0) {
            rhythm.presentEvening();
            // Leaves the panel early enough for the 30-minute snooze to end snoozeMinutes after
            // the row's time. With 30 the offset is zero; a row with 10 would leave it 20 minutes
            // before.
            rig.clock.setNow(at.addSecs(qint64(snoozeMinutes - 30) * 60));
            rhythm.closeEvening(DayRhythm::EveningResult::Later);
            rig.clock.setNow(at);
        }
        QCOMPARE(rhythm.nextCheck(at), next);
    }

    void aDayOfWaitingFiresOnlyAtTheMomentsThatCount()
    {
        // From just after midnight the dawn opens at 4 and the user leaves it be; the evening and the next midnight
        // come and go. A check each minute would fire 1,440 times.
        DayRhythmRig rig(winter(0, 30));
        DayRhythm &rhythm = rig.started();
        rig.clock.advance(3s);
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::None);
        // Taken after the first check, so that the start itself is not part of the count.
        const int before = rig.clock.firedTimeouts();
        rig.clock.advanceTo(winter(4, 0));
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::Dawn);
        // A skip, not a snooze: passing false would add a timeout for the end of the snooze and
        // the dawn would come back at 04:30.
        rhythm.closeDawn(true);
        rig.clock.advanceTo(local(2026, 1, 16, 0, 30));
        // 4:00, 22:00 and midnight.
        QCOMPARE(rig.clock.firedTimeouts() - before, 3);
        // The next check is the one timer left, so deciding again must replace the old timer and
        // not add another.
        QCOMPARE(rig.clock.activeTimers(), 1);
    }

    void aChangeOfTheDayDecidesAgainAtOnce()
    {
        // Past the evening without an intention nothing is due; setting one makes the evening due, with no wait.
        DayRhythmRig rig(winter(22, 30));
        DayRhythm &rhythm = rig.started();
        rig.clock.advance(3s);
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::None);
        rig.today.setIntention(u"Finish the draft"_s, std::nullopt);
        // Waits in the event loop while the fake clock stands still, so no timer on that clock can
        // be what opens the evening.
        QTRY_COMPARE(rhythm.panel(), DayRhythm::Panel::Evening);
    }

    // The first panel shown stays until it is closed. Requests for the other panel, or for the
    // same one again, are dropped without a signal and are not kept for later.
    void panelsNeverStack()
    {
        DayRhythmRig rig(winter(20, 0));
        rig.today.setIntention(u"Finish the draft"_s, std::nullopt);
        DayRhythm &rhythm = rig.make();
        QSignalSpy changed(&rhythm, &DayRhythm::panelChanged);
        rhythm.presentDawn();
        rhythm.presentEvening();
        rhythm.presentDawn();
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::Dawn);
        QCOMPARE(changed.count(), 1);
        // A report for the panel that is not shown changes nothing.
        rhythm.closeEvening(DayRhythm::EveningResult::Skip);
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::Dawn);
        QVERIFY(!rhythm.skippedToday(DayRhythm::Panel::Evening));
        // After the dawn closes the panel is None and not Evening: the request refused above was
        // not queued.
        rhythm.closeDawn(false);
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::None);
        // Asked directly, the evening opens even on a closed day.
        rig.today.closeDay(TodayStore::Outcome::Half, QString(), std::nullopt, QString());
        rhythm.presentEvening();
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::Evening);
    }

    void aSkipLastsUntilMidnight()
    {
        DayRhythmRig rig(winter(9, 0));
        DayRhythm &rhythm = rig.started();
        rig.clock.advance(3s);
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::Dawn);
        rhythm.closeDawn(true);
        QCOMPARE(rig.defaults.text(u"dawnSkippedOn"_s), u"2026-01-15"_s);
        // 13:59 is still inside the morning and there is no intention, so the marker alone keeps
        // the dawn away.
        rig.clock.advanceTo(winter(13, 59));
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::None);
        // The marker lapses with the day; the next morning's first check offers the panel again.
        rig.clock.advanceTo(local(2026, 1, 16, 4, 0, 30));
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::Dawn);
    }

    void theEveningComesBackAfterLaterButNotAfterClosing()
    {
        DayRhythmRig rig(winter(22, 0));
        rig.today.setIntention(u"Finish the draft"_s, std::nullopt);
        DayRhythm &rhythm = rig.started();
        rig.clock.advance(3s);
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::Evening);
        const QDateTime left = rig.clock.now();
        rhythm.closeEvening(DayRhythm::EveningResult::Later);
        // The times are counted from the moment of leaving, 22:00:03, and stop one minute short of
        // the 30-minute snooze and one minute past it.
        rig.clock.advanceTo(left.addSecs(29 * 60));
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::None);
        rig.clock.advanceTo(left.addSecs(31 * 60));
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::Evening);

        // The view records the outcome, then reports closed: nothing comes back.
        rig.today.closeDay(TodayStore::Outcome::Kept, QString(), std::nullopt, QString());
        rhythm.closeEvening(DayRhythm::EveningResult::Closed);
        // Ninety minutes cover three snooze lengths and run past midnight to 00:01:03, where the
        // morning has not begun yet.
        rig.clock.advance(90min);
        QCOMPARE(rhythm.panel(), DayRhythm::Panel::None);
    }

    void aRelaunchForgetsTheSnooze()
    {
        DayRhythmRig rig(winter(22, 0));
        rig.today.setIntention(u"Finish the draft"_s, std::nullopt);
        rig.started();
        rig.clock.advance(3s);
        // Goes through the rig and not through a reference, because the relaunch below replaces
        // this rhythm.
        rig.rhythm->closeEvening(DayRhythm::EveningResult::Later);
        rig.clock.advance(60s);
        QCOMPARE(rig.rhythm->panel(), DayRhythm::Panel::None);

        // Only 63 seconds or so have passed since the snooze, far less than its 30 minutes. Had it
        // been stored with the settings, it would still hold the evening back; it lives in the
        // rhythm object alone.
        DayRhythm &relaunched = rig.started();
        rig.clock.advance(3s);
        QCOMPARE(relaunched.panel(), DayRhythm::Panel::Evening);
    }

    void settingsAreReadOnceAndWrittenAtOnce_data()
    {
        QTest::addColumn<QVariant>("dawnOn");
        QTest::addColumn<QVariant>("eveningOn");
        QTest::addColumn<QVariant>("eveningMinutes");
        QTest::addColumn<bool>("dawnExpected");
        QTest::addColumn<bool>("eveningExpected");
        QTest::addColumn<int>("minutesExpected");

        // An invalid QVariant means that the key is not written at all.
        QTest::newRow("missing") << QVariant() << QVariant() << QVariant() << true << true << 1320;
        QTest::newRow("stored") << QVariant(false) << QVariant(false) << QVariant(qint64(1260)) << false << false
                                << 1260;
        // A value of another type is ignored and not converted: the text "false", the number 0.0
        // and the text "600" all leave the defaults in place, on, on and 1320.
        QTest::newRow("other types") << QVariant(u"false"_s) << QVariant(0.0) << QVariant(u"600"_s) << true << true
                                     << 1320;
    }
    void settingsAreReadOnceAndWrittenAtOnce()
    {
        QFETCH(QVariant, dawnOn);
        QFETCH(QVariant, eveningOn);
        QFETCH(QVariant, eveningMinutes);
        QFETCH(bool, dawnExpected);
        QFETCH(bool, eveningExpected);
        QFETCH(int, minutesExpected);

        DayRhythmRig rig(winter(9, 0));
        if (dawnOn.isValid())
            rig.defaults.setValue(u"dawnOn"_s, dawnOn);
        if (eveningOn.isValid())
            rig.defaults.setValue(u"eveningOn"_s, eveningOn);
        if (eveningMinutes.isValid())
            rig.defaults.setValue(u"eveningMinutes"_s, eveningMinutes);
        DayRhythm &rhythm = rig.make();
        QCOMPARE(rhythm.dawnOn(), dawnExpected);
        QCOMPARE(rhythm.eveningOn(), eveningExpected);
        QCOMPARE(rhythm.eveningMinutes(), minutesExpected);

        // Read once: a later change of the database is not seen.
        rig.defaults.setInteger(u"eveningMinutes"_s, 1);
        QCOMPARE(rhythm.eveningMinutes(), minutesExpected);

        QSignalSpy minutes(&rhythm, &DayRhythm::eveningMinutesChanged);
        // Follows the direct write of 1 above, so the stored 1230 must come from the setter and
        // not from an earlier state of the settings.
        rhythm.setEveningMinutes(1230);
        // Each switch is turned to the opposite of what was read, so the comparison below cannot
        // pass on an unchanged value.
        rhythm.setDawnOn(!dawnExpected);
        rhythm.setEveningOn(!eveningExpected);
        QCOMPARE(minutes.count(), 1);
        QCOMPARE(rig.defaults.integer(u"eveningMinutes"_s), 1230);
        QCOMPARE(rig.defaults.boolean(u"dawnOn"_s), !dawnExpected);
        QCOMPARE(rig.defaults.boolean(u"eveningOn"_s), !eveningExpected);
    }

    // The label names the wall-clock time at which the evening really begins, so the same 1320
    // minutes read 23:00 or 21:00 on the days the clocks change.
    void eveningLabel_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("label");

        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("ordinary day") << winter(9, 0) << german << u"22:00"_s;
        QTest::newRow("spring forward") << local(2026, 3, 29, 9, 0) << german << u"23:00"_s;
        QTest::newRow("fall back") << local(2026, 10, 25, 9, 0) << german << u"21:00"_s;
        QTest::newRow("twelve-hour locale")
            << winter(9, 0) << QLocale(QLocale::English, QLocale::UnitedStates) << u"10:00\u202fPM"_s;
    }
    void eveningLabel()
    {
        QFETCH(QDateTime, at);
        QFETCH(QLocale, locale);
        QFETCH(QString, label);
        // Set before the label is asked for, as its format follows the default locale.
        QLocale::setDefault(locale);
        DayRhythmRig rig(at);
        QString shown = rig.make().eveningLabel();
        // Locale data differ in the space before the day period; the words and digits must not.
        shown.replace(u' ', u'\u202f');
        QCOMPARE(shown, label);
    }

    void theIntentionActivity_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QDateTime>("ends");
        QTest::addColumn<double>("total");

        // The total is the time left when the activity is made: from 09:00 to 22:00 is 13 hours,
        // or 46800 seconds.
        QTest::newRow("morning") << winter(9, 0) << false << false << true << winter(22, 0) << 13.0 * 3600;
        // Half an hour is left, but the total does not go below 3600 seconds; the end stays at the
        // true evening time.
        QTest::newRow("less than an hour left") << winter(21, 30) << false << false << true << winter(22, 0) << 3600.0;
        // Once the evening has passed, the end is set one minute after the present time, 22:31
        // here, so it never lies in the past.
        QTest::newRow("evening passed") << winter(22, 30) << false << false << true << winter(22, 31) << 3600.0;
        QTest::newRow("day closed") << winter(9, 0) << true << false << false << QDateTime() << 0.0;
        QTest::newRow("hidden today") << winter(9, 0) << false << true << false << QDateTime() << 0.0;
    }
    void theIntentionActivity()
    {
        QFETCH(QDateTime, at);
        QFETCH(bool, closed);
        QFETCH(bool, hidden);
        QFETCH(bool, shown);
        QFETCH(QDateTime, ends);
        QFETCH(double, total);

        DayRhythmRig rig(at);
        rig.today.setIntention(u"Finish the draft"_s, std::nullopt);
        if (closed)
            rig.today.closeDay(TodayStore::Outcome::LetGo, QString(), std::nullopt, QString());
        if (hidden)
            rig.defaults.setText(u"intentionHiddenOn"_s, TodayStore::dayKey(at));
        // Called directly on a rhythm that was not started, so the activity comes from this one
        // call and not from a timer or a change signal.
        rig.make().syncIsland();

        const auto activity = rig.island.activity(u"intention"_s);
        QCOMPARE(activity.has_value(), shown);
        // The end and total in the rows without an activity are placeholders and are not compared.
        if (!shown)
            return;
        QCOMPARE(activity->title, u"Finish the draft"_s);
        QCOMPARE(activity->barTitle, u"Finish the draft"_s);
        QCOMPARE(activity->symbol, u"sun.max"_s);
        QCOMPARE(activity->ends, ends);
        QCOMPARE(activity->total, total);
    }

    void theIslandFollowsTheDay()
    {
        DayRhythmRig rig(winter(9, 0));
        // Keeps the dawn panel from opening by itself during this test; the island shows the
        // intention all the same.
        rig.onboarded = false;
        DayRhythm &rhythm = rig.started();
        QVERIFY(!rig.island.activity(u"intention"_s));

        rig.today.setIntention(u"Finish the draft"_s, std::nullopt);
        // The store's changes are waited for in the event loop, while the rhythm's own methods
        // further down are checked straight after the call.
        QTRY_VERIFY(rig.island.activity(u"intention"_s));
        rig.today.closeDay(TodayStore::Outcome::Kept, QString(), std::nullopt, QString());
        QTRY_VERIFY(!rig.island.activity(u"intention"_s));

        // Hidden today, back the next day once that day has an intention of its own.
        rig.clock.setNow(winter(10, 0).addDays(1));
        rig.today.setIntention(u"Call the bank"_s, std::nullopt);
        QTRY_VERIFY(rig.island.activity(u"intention"_s));
        rhythm.hideIntentionToday();
        QVERIFY(!rig.island.activity(u"intention"_s));
        // A fresh sync must not bring the activity back on the same day, though the intention is
        // still there.
        rhythm.syncIsland();
        QVERIFY(!rig.island.activity(u"intention"_s));
        rig.clock.setNow(winter(10, 0).addDays(2));
        rhythm.syncIsland();
        // The hiding has lapsed by now; the activity is missing because the third day has no
        // intention yet.
        QVERIFY(!rig.island.activity(u"intention"_s));
        rig.today.setIntention(u"Rest"_s, std::nullopt);
        QTRY_VERIFY(rig.island.activity(u"intention"_s));

        // A new evening time moves the activity's end.
        rhythm.setEveningMinutes(1200);
        // 1200 minutes are 20:00, on the third day. The end is compared at once, so the setter has
        // to update the island itself.
        QCOMPARE(rig.island.activity(u"intention"_s)->ends, winter(20, 0).addDays(2));
    }
};

VQ_TEST_GUILESS_MAIN(TestDayRhythm)
#include "tst_dayrhythm.moc"

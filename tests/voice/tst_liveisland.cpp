/*
 * Checks how the live island turns a list of activities into a pill at the top of the screen or,
 * when a window covers that place, into a tray item with text and menu. Tests set activities, move
 * a fake clock and change fake windows or screens, then read back the frame, rows, texts and
 * visibility. Time drives the countdown, the look for covering windows, the removal of ended
 * activities and the delayed collapse, so the order of clock steps matters. Activities are kept by
 * id, and their handlers run through done(), end() or the tray menu.
 */
#include "LiveIsland.h"
#include "TestMain.h"

#include "FakeClock.h"
#include "FakeIslandScreens.h"
#include "FakeWindowList.h"
#include "TempHome.h"
#include "TimeText.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// coveringWindows_data passes lists of this type as test data, which Qt Test stores by meta type.
Q_DECLARE_METATYPE(WindowList::Window)

namespace {

using Window = WindowList::Window;
using Type = WindowList::Type;

// The second rectangle is the area left free by a panel 32 high at the top; the pill's place is
// measured from it.
const IslandScreens::Screen mainScreen{QRect(0, 0, 1920, 1080), QRect(0, 32, 1920, 1048)};
// The pill's collapsed place on the main screen: 200 wide at the middle, 6 below the top panel.
const QRect pillPlace(860, 38, 200, 30);

Window other(const QRect &frame, Type type = Type::Normal)
{
    // The number is the owner's process id, here that of some other program, and the last value
    // says that the window is not minimised.
    return Window{frame, type, 4242, false};
}

// An invalid end makes the activity open-ended. The total is 1500 s whatever the end, so tests can
// choose how much of it is left.
LiveIsland::Activity timed(const QString &id, const QDateTime &ends, const QString &title = u"Focus"_s)
{
    LiveIsland::Activity activity;
    activity.id = id;
    activity.symbol = u"timer"_s;
    activity.title = title;
    activity.ends = ends;
    activity.total = 1500;
    return activity;
}

// The island keeps using the three fakes after its construction, so they are declared before it
// and outlive it. Tests change them directly to play the desktop.
struct LiveIslandRig
{
    FakeClock clock;
    FakeWindowList windows;
    FakeIslandScreens screens;
    LiveIsland island{clock, windows, screens};
};

} // namespace

class TestLiveIsland : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_home = std::make_unique<TempHome>(); }

    void shortened_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("result");
        QTest::newRow("limit equal to the length") << u"Deep work"_s << 9 << u"Deep work"_s;
        // The ellipsis counts towards the limit, leaving 7 characters of text. The blank at 4 lies
        // far enough back to cut there, so no part of "work" remains.
        QTest::newRow("limit one less") << u"Deep work"_s << 8 << u"Deep…"_s;
        QTest::newRow("no blanks") << u"Concentration!!"_s << 14 << u"Concentration…"_s;
        // With a limit of 14, 13 characters fit beside the ellipsis. A blank is used if it isn't
        // in the first half: the one at 6 is too early and the word is cut, while the one at 7 in
        // a later row is taken.
        QTest::newRow("blank at 6 cuts at 13") << u"Writes letterheads"_s << 14 << u"Writes letter…"_s;
        QTest::newRow("blank at 5 cuts at 13") << u"Write letterheads"_s << 14 << u"Write letterh…"_s;
        QTest::newRow("blank at 7 cuts there") << u"Writing letters home"_s << 14 << u"Writing…"_s;
        // The blank at 13 comes right after the text that fits, so "long" is complete and the cut
        // doesn't go back to the blank at 8.
        QTest::newRow("blank late in the head") << u"Read the long book"_s << 14 << u"Read the long…"_s;
        // Each of these pictures is one visible character made of five UTF-16 units. Three of them
        // and the ellipsis make 4; counting units would cut inside the first.
        QTest::newRow("characters, not code units")
            << u"👩‍💻👩‍💻👩‍💻 coding"_s << 4 << u"👩‍💻👩‍💻👩‍💻…"_s;
    }
    void shortened()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, result);
        QCOMPARE(LiveIsland::shortened(text, limit), result);
    }

    void timeLeft_data()
    {
        QTest::addColumn<qint64>("msLeft");
        QTest::addColumn<QString>("text");
        // Started seconds are rounded up: 59.2 s counts as 60 and shows as 1:00. In the next row
        // 3599.5 s becomes 3600 and so changes to the form with hours.
        QTest::newRow("59.2 s") << qint64(59200) << u"1:00"_s;
        QTest::newRow("3599.5 s") << qint64(3599500) << u"1h 00m"_s;
        QTest::newRow("3599 s") << qint64(3599000) << u"59:59"_s;
        QTest::newRow("4:07") << qint64(247000) << u"4:07"_s;
        QTest::newRow("1h 05m") << qint64(3900000) << u"1h 05m"_s;
        // Hours run on past 24 without turning into days.
        QTest::newRow("50 hours") << qint64(180000000) << u"50h 00m"_s;
        // A time that has passed shows as zero, not as a negative countdown.
        QTest::newRow("ended") << qint64(-5000) << u"0:00"_s;
        QTest::newRow("exactly now") << qint64(0) << u"0:00"_s;
    }
    void timeLeft()
    {
        QFETCH(qint64, msLeft);
        QFETCH(QString, text);
        const QDateTime now(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
        QCOMPARE(LiveIsland::timeLeft(now.addMSecs(msLeft), now), text);
    }

    void openEndedDotsCycle()
    {
        // 2001-01-01 00:00:00 UTC is a whole multiple of three seconds from itself: one dot.
        const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
        QCOMPARE(LiveIsland::timeLeft(QDateTime(), reference), u"•"_s);
        // Whole seconds are counted without rounding up: 1.999 s is still second 1 and gives two
        // dots. The count starts again after three.
        QCOMPARE(LiveIsland::timeLeft(QDateTime(), reference.addMSecs(1999)), u"••"_s);
        QCOMPARE(LiveIsland::timeLeft(QDateTime(), reference.addSecs(2)), u"•••"_s);
        QCOMPARE(LiveIsland::timeLeft(QDateTime(), reference.addSecs(3)), u"•"_s);
    }

    void equality()
    {
        const QDateTime ends(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
        LiveIsland::Activity a = timed(u"a"_s, ends);
        LiveIsland::Activity b = a;
        // Label, symbol and total don't count for equality, while the bar title does. It matters
        // for set(), which keeps the stored activity when an equal one comes in.
        b.endsLabel = u"Ends"_s;
        b.symbol = u"other"_s;
        b.total = 9;
        QVERIFY(a == b);
        b.barTitle = u"bar"_s;
        QVERIFY(!(a == b));
    }

    void coveringWindows_data()
    {
        QTest::addColumn<QList<Window>>("windows");
        QTest::addColumn<bool>("covered");
        // The process id of the running test, by which the island knows its own windows.
        const qint64 own = QCoreApplication::applicationPid();
        QTest::newRow("nothing") << QList<Window>() << false;
        // The pill takes x from 860 to 1059. This window starts at 900 and touches the top edge,
        // so it overlaps the place and pushes the pill into the tray.
        QTest::newRow("a small window at the top over the place")
            << QList<Window>{other(QRect(900, 0, 300, 200))} << true;
        QTest::newRow("touching within two pixels of the top") << QList<Window>{other(QRect(900, 2, 300, 200))} << true;
        QTest::newRow("three pixels below the top") << QList<Window>{other(QRect(900, 3, 300, 200))} << false;
        QTest::newRow("a maximised window is a full-width bar")
            << QList<Window>{other(QRect(0, 0, 1920, 1080))} << false;
        // 80 % of 1920 is 1536, so a window 1535 wide still counts as covering. The maximised one
        // above is treated like a bar across the screen and leaves the pill where it is.
        QTest::newRow("just under 80 % wide") << QList<Window>{other(QRect(0, 0, 1535, 600))} << true;
        QTest::newRow("a dock") << QList<Window>{other(QRect(900, 0, 300, 40), Type::Dock)} << false;
        QTest::newRow("the desktop") << QList<Window>{other(QRect(900, 0, 300, 300), Type::Desktop)} << false;
        QTest::newRow("our own window") << QList<Window>{Window{QRect(900, 0, 300, 200), Type::Normal, own, false}}
                                        << false;
        QTest::newRow("a minimised window")
            << QList<Window>{Window{QRect(900, 0, 300, 200), Type::Normal, 7, true}} << false;
        // Ends at x 499, well before the pill's left edge at 860.
        QTest::newRow("at the top but beside the place") << QList<Window>{other(QRect(0, 0, 500, 500))} << false;
        QTest::newRow("on a second screen") << QList<Window>{other(QRect(2800, 0, 300, 300))} << false;
        QTest::newRow("a utility window") << QList<Window>{other(QRect(950, 0, 50, 50), Type::Other)} << true;
        // No window here covers the place: the first is full width, the second ends at x 99, and
        // the third overlaps the pill but starts 10 below the top.
        QTest::newRow("one of several") << QList<Window>{other(QRect(0, 0, 1920, 1080)), other(QRect(0, 0, 100, 40)),
                                                         other(QRect(1000, 10, 400, 400))}
                                        << false;
    }
    void coveringWindows()
    {
        QFETCH(QList<Window>, windows);
        QFETCH(bool, covered);
        LiveIslandRig rig;
        // The windows are in place before the first activity, so set() itself has to decide
        // between pill and tray; no clock step follows.
        rig.windows.windows = windows;
        rig.island.set(timed(u"focus"_s, rig.clock.now().addSecs(600)));
        QCOMPARE(rig.island.beside(), covered);
        QCOMPARE(rig.island.panelVisible(), !covered);
        QCOMPARE(rig.island.trayVisible(), covered);
        if (!covered)
            QCOMPARE(rig.island.frame(), pillPlace);
    }

    // The pill sits on the screen under the pointer, and follows it to another screen when the screens change.
    void secondScreen()
    {
        LiveIslandRig rig;
        rig.windows.windows = {other(QRect(900, 0, 300, 200))}; // covers the first screen's place only
        rig.screens.screen = IslandScreens::Screen{QRect(1920, 0, 2560, 1440), QRect(1920, 0, 2560, 1440)};
        rig.island.set(timed(u"focus"_s, rig.clock.now().addSecs(600)));
        QVERIFY(!rig.island.beside());
        // The middle of this screen is 1920 + 1280 = 3200, and half the pill's width brings it to
        // 3100. No panel takes space at its top, so the pill sits at 6.
        QCOMPARE(rig.island.frame(), QRect(1920 + 1280 - 100, 6, 200, 30));
        // A screen change is acted on at once, without a clock step. On the main screen the window
        // from above covers the place.
        rig.screens.change(mainScreen);
        QVERIFY(rig.island.beside());
    }

    void switchesWithinTwoSecondsWhileCollapsed()
    {
        LiveIslandRig rig;
        rig.island.set(timed(u"focus"_s, rig.clock.now().addSecs(600)));
        QVERIFY(rig.island.panelVisible());
        // The window list just changes and nothing tells the island. It finds out when it looks
        // again: not yet after 1 s, but after 2 s, and the same holds for the way back.
        rig.windows.windows = {other(QRect(900, 0, 300, 200))};
        rig.clock.advance(1000ms);
        QVERIFY(!rig.island.beside());
        rig.clock.advance(1000ms);
        QVERIFY(rig.island.beside());
        QVERIFY(!rig.island.panelVisible());
        QVERIFY(rig.island.trayVisible());
        rig.windows.windows.clear();
        rig.clock.advance(2000ms);
        QVERIFY(!rig.island.beside());
        QVERIFY(rig.island.panelVisible());
        QVERIFY(!rig.island.trayVisible());
        // A return from the tray counts no new appearance.
        QCOMPARE(rig.island.appearances(), 1);
    }

    void noTrayKeepsThePill()
    {
        LiveIslandRig rig;
        // Without a tray there is nowhere to move to, so the pill stays although a window covers
        // its place.
        rig.screens.tray = false;
        rig.windows.windows = {other(QRect(900, 0, 300, 200))};
        rig.island.set(timed(u"focus"_s, rig.clock.now().addSecs(600)));
        QVERIFY(!rig.island.beside());
        QVERIFY(rig.island.panelVisible());
        QVERIFY(!rig.island.trayVisible());
    }

    void orderAndReplace()
    {
        LiveIslandRig rig;
        const QDateTime now = rig.clock.now();
        rig.island.set(timed(u"b"_s, now.addSecs(600)));
        rig.island.set(timed(u"open"_s, QDateTime()));
        rig.island.set(timed(u"a"_s, now.addSecs(300)));
        rig.island.set(timed(u"c"_s, now.addSecs(600)));
        QStringList ids;
        for (const auto &activity : rig.island.activities())
            ids << activity.id;
        // The soonest end comes first and the open-ended activity last, although it was added
        // second. Of the two that end together, "b" stays ahead of "c".
        QCOMPARE(ids, (QStringList{u"a"_s, u"b"_s, u"c"_s, u"open"_s}));

        // An equal activity while shown keeps what is stored, apart from the actions.
        LiveIsland::Activity same = timed(u"a"_s, now.addSecs(300));
        same.total = 5;
        same.symbol = u"other"_s;
        int done = 0;
        // Equality ignores total and symbol, so the stored 1500 survives. The new done action is
        // taken over all the same, and done() runs it.
        rig.island.set(same, [&done] { ++done; });
        QCOMPARE(rig.island.activity(u"a"_s)->total, 1500.0);
        rig.island.done(u"a"_s);
        QCOMPARE(done, 1);
        // A changed end moves it.
        rig.island.set(timed(u"a"_s, now.addSecs(900)));
        // With its end at 900 s, "a" now follows "b" and "c", both at 600 s, and stays ahead of
        // the open-ended one. The order is therefore b, c, a, open.
        QCOMPARE(rig.island.activities().at(2).id, u"a"_s);
    }

    void sweepAndExpiry()
    {
        LiveIslandRig rig;
        const QDateTime start = rig.clock.now();
        rig.island.set(timed(u"plain"_s, start.addSecs(10)));
        // Even a done action that does nothing keeps an activity from being removed after its end.
        rig.island.set(timed(u"kept"_s, start.addSecs(10)), [] {});
        rig.island.set(timed(u"open"_s, QDateTime()));
        QVERIFY(rig.island.sweeping());
        // Both timed activities end at 10 s. Exactly 60 s later they are still listed; one more
        // second takes "plain" away.
        rig.clock.advanceTo(start.addSecs(70)); // 60 s past the end: still listed
        QVERIFY(rig.island.activity(u"plain"_s));
        rig.clock.advance(1000ms);
        QVERIFY(!rig.island.activity(u"plain"_s));
        QVERIFY(rig.island.activity(u"kept"_s)); // has a done action: its producer removes it
        rig.clock.advance(3600s);
        QVERIFY(rig.island.activity(u"open"_s));
        QVERIFY(rig.island.activity(u"kept"_s));

        rig.island.remove(u"kept"_s);
        rig.island.remove(u"open"_s);
        QVERIFY(!rig.island.panelVisible());
        // With the list empty the sweep stops too, and the next activity counts as a new
        // appearance.
        QVERIFY(!rig.island.sweeping());
        QCOMPARE(rig.island.appearances(), 1);
        rig.island.set(timed(u"again"_s, rig.clock.now().addSecs(60)));
        QVERIFY(rig.island.panelVisible());
        QCOMPARE(rig.island.appearances(), 2);
    }

    void theSweepRemovesTheLastActivity()
    {
        LiveIslandRig rig;
        rig.island.set(timed(u"plain"_s, rig.clock.now().addSecs(1)));
        // 62 s is 61 s past the end, so the removal happens while the clock is calling the sweep,
        // which then has to stop itself.
        rig.clock.advance(62s);
        QVERIFY(rig.island.activities().isEmpty());
        QVERIFY(!rig.island.panelVisible());
        QVERIFY(!rig.island.sweeping());
        // No event loop runs here, so objects left to deleteLater() are freed by hand before the
        // clock moves on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rig.clock.advance(5s); // nothing left to fire
    }

    void expandAndCollapse()
    {
        LiveIslandRig rig;
        const QDateTime now = rig.clock.now();
        rig.island.set(timed(u"a"_s, now.addSecs(300)));
        rig.island.set(timed(u"b"_s, now.addSecs(600)));
        rig.island.setExpanded(true);
        QVERIFY(rig.island.expanded());
        // 420 wide around the middle at 960, with 58 for each of the two activities and 20
        // besides: 136 high. The top edge stays where the pill had it.
        QCOMPARE(rig.island.frame(), QRect(960 - 210, 38, 420, 2 * 58 + 20));

        // Leaving and coming back within 0.35 s keeps it open.
        rig.island.setExpanded(false);
        rig.clock.advance(300ms);
        // Coming back cancels the pending collapse, so the full second afterwards passes without
        // one.
        rig.island.setExpanded(true);
        rig.clock.advance(1000ms);
        QVERIFY(rig.island.expanded());

        // The pointer still over the panel when the collapse comes: it stays open.
        rig.screens.cursor = QPoint(960, 60);
        rig.island.setExpanded(false);
        rig.clock.advance(350ms);
        QVERIFY(rig.island.expanded());

        rig.screens.cursor = QPoint(10, 900);
        rig.island.setExpanded(false);
        // One millisecond short of the 350 ms delay, so the next step shows the exact moment of
        // the collapse.
        rig.clock.advance(349ms);
        QVERIFY(rig.island.expanded());
        rig.clock.advance(1ms);
        QVERIFY(!rig.island.expanded());
        QCOMPARE(rig.island.frame().height(), 2 * 58 + 20); // the view shrinks first
        // The frame keeps its open size for another 550 ms after the collapse and then drops to
        // the pill in one step.
        rig.clock.advance(549ms);
        QCOMPARE(rig.island.frame().height(), 2 * 58 + 20);
        rig.clock.advance(1ms);
        QCOMPARE(rig.island.frame(), pillPlace);
    }

    void trayForm()
    {
        LiveIslandRig rig;
        rig.windows.windows = {other(QRect(900, 0, 300, 200))};
        const QDateTime now = rig.clock.now();
        LiveIsland::Activity first = timed(u"a"_s, now.addSecs(247), u"Writing letters home"_s);
        first.doneTitle = u"Done"_s;
        first.endTitle = u"End"_s;
        first.endsLabel = u"Ends"_s;
        int done = 0;
        int ended = 0;
        int extra = 0;
        rig.island.set(
            first, [&done] { ++done; }, [&ended] { ++ended; }, {{u"Add 5 minutes"_s, [&extra] { ++extra; }}});
        // Ends later than the first by being open-ended, so the tray text, symbol and tooltip are
        // taken from the first.
        LiveIsland::Activity second = timed(u"b"_s, QDateTime(), u"Intention"_s);
        second.endsLabel = u"Ends"_s;
        rig.island.set(second);

        // The title is shortened as for a limit of 14, which gives "Writing…", and 247 s left are
        // 4:07.
        QCOMPARE(rig.island.trayText(), u" Writing…  4:07"_s);
        QCOMPARE(rig.island.trayTooltip(), u"Writing letters home"_s);
        QCOMPARE(rig.island.traySymbol(), u"timer"_s);

        using Kind = LiveIsland::MenuEntry::Kind;
        // Converted to local time and built with TimeText, so the expected text fits whatever time
        // zone the test runs in.
        const QString at = TimeText::hoursAndMinutes(now.addSecs(247).toLocalTime().time());
        // Numbers run from 1 over the entries that can be chosen: done, the extra actions, then
        // end. Labels and separators carry 0. The second activity has an end label but no end, so
        // its title stands alone.
        const QList<LiveIsland::MenuEntry> expected{
            {Kind::Label, u"Writing letters home"_s, 0},
            {Kind::Label, u"Ends at "_s + at + u", in 4:07"_s, 0},
            {Kind::Separator, {}, 0},
            {Kind::Action, u"Done"_s, 1},
            {Kind::Action, u"Add 5 minutes"_s, 2},
            {Kind::Action, u"End"_s, 3},
            {Kind::Separator, {}, 0},
            {Kind::Label, u"Intention"_s, 0}, // open-ended: no end-time line
            {Kind::Separator, {}, 0},
        };
        QCOMPARE(rig.island.menu(), expected);
        rig.island.runMenuAction(1);
        rig.island.runMenuAction(2);
        rig.island.runMenuAction(3);
        // A number that belongs to no entry is ignored, and the three counters stay at one.
        rig.island.runMenuAction(9);
        QCOMPARE(done, 1);
        QCOMPARE(extra, 1);
        QCOMPARE(ended, 1);

        // The countdown moves on each second.
        rig.clock.advance(1000ms);
        QCOMPARE(rig.island.trayText(), u" Writing…  4:06"_s);
        // With a bar title only the icon shows; the tooltip stays the title.
        first.barTitle = u"Focus"_s;
        // The bar title counts for equality, so this set() replaces the stored activity although
        // its id and end are the same.
        rig.island.set(first);
        QCOMPARE(rig.island.trayText(), QString());
        QCOMPARE(rig.island.trayTooltip(), u"Writing letters home"_s);
    }

    void rowsForTheView()
    {
        LiveIslandRig rig;
        const QDateTime now = rig.clock.now();
        LiveIsland::Activity half = timed(u"half"_s, now.addSecs(750));
        LiveIsland::Activity none = timed(u"none"_s, now.addSecs(900));
        // A total of zero must give a progress of 0, not a division by zero.
        none.total = 0;
        LiveIsland::Activity over = timed(u"over"_s, now.addSecs(3000));
        rig.island.set(half);
        rig.island.set(none);
        rig.island.set(over);
        const QVariantList rows = rig.island.rows();
        QCOMPARE(rows.size(), 3);
        // Rows follow the order of the ends. Progress is the share of the total that has passed:
        // with 750 of 1500 s left it is 0.5. With 3000 s left it would be below zero and is held
        // at 0.
        QCOMPARE(rows[0].toMap().value(u"progress"_s).toDouble(), 0.5);
        QCOMPARE(rows[0].toMap().value(u"countdown"_s).toString(), u"12:30"_s);
        QCOMPARE(rows[1].toMap().value(u"progress"_s).toDouble(), 0.0);
        QCOMPARE(rows[2].toMap().value(u"progress"_s).toDouble(), 0.0); // more left than the total
        QSignalSpy ticks(&rig.island, &LiveIsland::rowsChanged);
        rig.clock.advance(1000ms);
        // One second on the clock gives one update for the whole list, not one for each row.
        QCOMPARE(ticks.size(), 1);
    }

    // Without a display the island keeps activities and actions and shows nothing.
    void headless()
    {
        FakeClock clock;
        LiveIsland island(clock);
        int ended = 0;
        island.set(timed(u"a"_s, clock.now().addSecs(5)), {}, [&ended] { ++ended; });
        island.end(u"a"_s);
        QCOMPARE(ended, 1);
        QVERIFY(!island.panelVisible());
        QVERIFY(!island.trayVisible());
        // end() runs the handler and leaves the activity in the list; removing it is up to the
        // handler, as the next test does.
        QCOMPARE(island.activities().size(), 1);
    }

    // A handler may remove its own activity and still read what it holds: the island runs a copy of it.
    void aHandlerMayRemoveItsOwnActivity()
    {
        FakeClock clock;
        LiveIsland island(clock);
        QStringList heard;
        const auto removing = [&island, &heard](const QString &word) {
            // The word is captured by value and so lives inside the handler itself. Reading it
            // after remove() works only while the handler being run still exists.
            return [&island, &heard, word] {
                island.remove(u"a"_s);
                heard << word;
            };
        };
        island.set(timed(u"a"_s, clock.now().addSecs(5)), removing(u"done"_s), removing(u"end"_s));
        island.done(u"a"_s);
        // Set again, because the done handler has removed the activity and end() would find
        // nothing to run.
        island.set(timed(u"a"_s, clock.now().addSecs(5)), removing(u"done"_s), removing(u"end"_s));
        island.end(u"a"_s);
        QCOMPARE(heard, (QStringList{u"done"_s, u"end"_s}));
        QVERIFY(island.activities().isEmpty());
    }

private:
    std::unique_ptr<TempHome> m_home;
};

VQ_TEST_GUILESS_MAIN(TestLiveIsland)
#include "tst_liveisland.moc"

/*
 * Checks how items are fitted into the free time of one day and how the resulting blocks reach the
 * calendar. Most cases call the static placement directly with a time, an end hour and a list of
 * events, so they need no rig. The rig tests cover planning, which reads the events first when
 * access is given, and adding, which saves the blocks in order. Both take the current time and the
 * events from fakes, so the expected times are exact.
 */
#include "DayPlanner.h"
#include "TestMain.h"

#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "FakeCalendarBackend.h"
#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "ScriptedAlertPresenter.h"

#include <QCoroTask>
#include <QTest>

using namespace Qt::StringLiterals;
using Item = DayPlanner::Item;
using Availability = CalendarEvent::Availability;

namespace {

// All times in the tables fall on this day, which lets the expected blocks be written as hours and
// minutes only.
const QDate day(2026, 3, 2);

QDateTime at(int hour, int minute)
{
    return QDateTime(day, QTime(hour, minute));
}

// Defaults to a timed, busy event, the kind that blocks time. Rows pass the other arguments only
// to test what differs.
CalendarEvent meeting(QDateTime start, QDateTime end, Availability availability = Availability::Busy,
                      bool allDay = false)
{
    CalendarEvent e;
    e.title = u"meeting"_s;
    e.start = start;
    e.end = end;
    e.availability = availability;
    e.allDay = allDay;
    return e;
}

// The placed blocks as "title hh:mm-hh:mm".
QStringList spans(const QList<DayPlanner::Block> &blocks)
{
    // Turning blocks into texts leaves out their identifiers, which are new on each placement and
    // could not be listed in a table.
    QStringList texts;
    for (const DayPlanner::Block &block : blocks) {
        texts << block.title + u' ' + block.start.toString(u"HH:mm"_s) + u'-' + block.end().toString(u"HH:mm"_s);
    }
    return texts;
}

// Starts with access granted and the clock at 09:05, so a plan for a free day begins at 09:15. The
// default calendar is needed for adding, and the members that others are built from must stay
// declared before them.
struct DayPlannerRig
{
    DayPlannerRig()
    {
        backend.calendars = {{u"home"_s, u"Home"_s, u"Personal"_s}};
        backend.defaultId = u"home"_s;
        defaults.setBoolean(CalendarPermission::key, true);
        clock.setNow(at(9, 5));
    }

    FakeCalendarBackend backend;
    FakeClock clock;
    MemoryDefaults defaults;
    ScriptedAlertPresenter alerts;
    CalendarPermission access{defaults, alerts, backend};
    CalendarScheduler scheduler{backend, access, defaults};
    DayPlanner planner{backend, scheduler, access, clock};
};

} // namespace

class TestDayPlanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void places_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QList<Item>>("items");
        QTest::addColumn<QList<CalendarEvent>>("events");
        QTest::addColumn<QStringList>("placed");
        // Each item is a title, notes and a length in minutes. Here a takes 09:15 to 10:00, and b
        // starts ten minutes after it, at 10:10.
        const QList<Item> two{{u"a"_s, {}, 45}, {u"b"_s, {}, 60}};
        QTest::newRow("empty day") << at(9, 5) << two << QList<CalendarEvent>()
                                   << QStringList{u"a 09:15-10:00"_s, u"b 10:10-11:10"_s};
        // The first start is the next quarter hour strictly after now, so 10:00 gives 10:15 and
        // 10:15 gives 10:30, while 10:14 gives 10:15.
        QTest::newRow("on the hour") << at(10, 0) << QList<Item>{{u"a"_s, {}, 30}} << QList<CalendarEvent>()
                                     << QStringList{u"a 10:15-10:45"_s};
        QTest::newRow("minute 14") << at(10, 14) << QList<Item>{{u"a"_s, {}, 30}} << QList<CalendarEvent>()
                                   << QStringList{u"a 10:15-10:45"_s};
        QTest::newRow("minute 15") << at(10, 15) << QList<Item>{{u"a"_s, {}, 30}} << QList<CalendarEvent>()
                                   << QStringList{u"a 10:30-11:00"_s};
        QTest::newRow("minute 59") << at(10, 59) << QList<Item>{{u"a"_s, {}, 30}} << QList<CalendarEvent>()
                                   << QStringList{u"a 11:00-11:30"_s};
        // From 09:15 the item would run to 10:00 and cross the meeting, so it moves to ten minutes
        // after the meeting's end.
        QTest::newRow("busy in the way") << at(9, 5) << QList<Item>{{u"a"_s, {}, 45}}
                                         << QList<CalendarEvent>{meeting(at(9, 30), at(10, 0))}
                                         << QStringList{u"a 10:10-10:55"_s};
        // The ten minutes are added only when an event pushes the item. Here the quarter hour is
        // already 10:00, when the meeting ends, so the item starts right there.
        QTest::newRow("touching before") << at(9, 55) << QList<Item>{{u"a"_s, {}, 30}}
                                         << QList<CalendarEvent>{meeting(at(9, 30), at(10, 0))}
                                         << QStringList{u"a 10:00-10:30"_s};
        // An item may end at the very minute an event starts, with no gap kept before it.
        QTest::newRow("touching after") << at(9, 5) << QList<Item>{{u"a"_s, {}, 45}}
                                        << QList<CalendarEvent>{meeting(at(10, 0), at(11, 0))}
                                        << QStringList{u"a 09:15-10:00"_s};
        QTest::newRow("all day and free ignored")
            << at(9, 5) << QList<Item>{{u"a"_s, {}, 45}}
            << QList<CalendarEvent>{meeting(QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(1), QTime(0, 0)),
                                            Availability::Busy, true),
                                    meeting(at(9, 0), at(12, 0), Availability::Free)}
            << QStringList{u"a 09:15-10:00"_s};
        QTest::newRow("tentative blocks") << at(9, 5) << QList<Item>{{u"a"_s, {}, 45}}
                                          << QList<CalendarEvent>{meeting(at(9, 0), at(12, 0), Availability::Tentative)}
                                          << QStringList{u"a 12:10-12:55"_s};
        // The events have to be taken by start time. The one until 09:50 pushes the item from
        // 09:15 to 10:00, where it meets the other, which pushes it to 10:40. Checked in the
        // listed order, the 10:00 event would be passed over before the item reaches it.
        QTest::newRow("events out of order")
            << at(9, 5) << QList<Item>{{u"a"_s, {}, 30}}
            << QList<CalendarEvent>{meeting(at(10, 0), at(10, 30)), meeting(at(9, 0), at(9, 50))}
            << QStringList{u"a 10:40-11:10"_s};
        // The next quarter hour is 21:00, already the end hour, so neither item fits.
        QTest::newRow("no time left") << at(20, 50) << two << QList<CalendarEvent>() << QStringList();
        // From 20:15 the long item would end at 21:15 and is left out. It uses up no time, so the
        // short one takes the same start.
        QTest::newRow("skipped item") << at(20, 5) << QList<Item>{{u"long"_s, {}, 60}, {u"short"_s, {}, 30}}
                                      << QList<CalendarEvent>() << QStringList{u"short 20:15-20:45"_s};
        QTest::newRow("ends at the end hour")
            << at(19, 50) << QList<Item>{{u"a"_s, {}, 60}} << QList<CalendarEvent>() << QStringList{u"a 20:00-21:00"_s};
        // Busy time that pushed an item past the end keeps later items after it.
        QTest::newRow("pushed then left out")
            << at(19, 5) << QList<Item>{{u"long"_s, {}, 60}, {u"short"_s, {}, 15}}
            << QList<CalendarEvent>{meeting(at(19, 30), at(20, 20))} << QStringList{u"short 20:30-20:45"_s};
        QTest::newRow("no items") << at(9, 5) << QList<Item>() << QList<CalendarEvent>() << QStringList();
    }
    void places()
    {
        QFETCH(QDateTime, now);
        QFETCH(QList<Item>, items);
        QFETCH(QList<CalendarEvent>, events);
        QFETCH(QStringList, placed);
        // The end hour is 21 in every row.
        QCOMPARE(spans(DayPlanner::place(items, now, 21, events)), placed);
    }

    void readsTheCalendarOnlyWithAccess()
    {
        DayPlannerRig rig;
        rig.backend.existing = {meeting(at(9, 30), at(10, 0))};
        const QList<Item> items{{u"a"_s, u"n"_s, 45}};
        const QList<DayPlanner::Block> blocks = QCoro::waitFor(rig.planner.plan(items, 21));
        QCOMPARE(spans(blocks), QStringList{u"a 10:10-10:55"_s});
        QCOMPARE(blocks.first().notes, u"n"_s);
        QCOMPARE(rig.backend.reads, 1);
        // Even a plan without items reads the calendar, which makes this the second read.
        QVERIFY(QCoro::waitFor(rig.planner.plan({}, 21)).isEmpty());
        QCOMPARE(rig.backend.reads, 2);

        rig.defaults.setBoolean(CalendarPermission::key, false);
        // Without access the meeting at 09:30 is unknown to the planner, so the block lies across
        // it and the read count stays at 2.
        QCOMPARE(spans(QCoro::waitFor(rig.planner.plan(items, 21))), QStringList{u"a 09:15-10:00"_s});
        QCOMPARE(rig.backend.reads, 2);
        // A stored refusal is answered directly, without showing an alert.
        QVERIFY(!rig.planner.requestReadAccess());
        QVERIFY(rig.alerts.shown.isEmpty());
    }

    void givesEveryPlacementANewIdentifier()
    {
        // Two items alike in all fields, placed at the same time in two calls, so an identifier
        // derived from title or time would repeat.
        const QList<Item> items{{u"a"_s, {}, 15}, {u"a"_s, {}, 15}};
        const QList<DayPlanner::Block> first = DayPlanner::place(items, at(9, 5), 21, {});
        const QList<DayPlanner::Block> again = DayPlanner::place(items, at(9, 5), 21, {});
        QVERIFY(first[0].id != first[1].id);
        QVERIFY(first[0].id != again[0].id);
    }

    void addStopsAtTheFirstFailure()
    {
        DayPlannerRig rig;
        const QList<DayPlanner::Block> blocks =
            DayPlanner::place({{u"a"_s, {}, 15}, {u"b"_s, {}, 15}, {u"c"_s, {}, 15}}, at(9, 5), 21, {});
        // Only the second save attempt fails, as attempts count from 0.
        rig.backend.failures.insert(1, u"disk full"_s);
        QCOMPARE(QCoro::waitFor(rig.planner.add(blocks)),
                 std::optional<QString>(u"Couldn't add it to Calendar: disk full"_s));
        QCOMPARE(rig.backend.saved.size(), 1);
        QCOMPARE(rig.backend.saved.first().title, u"a"_s);
        // Two attempts for three blocks: c was never tried. The saved a stays in the calendar, as
        // nothing is rolled back.
        QCOMPARE(rig.backend.saveAttempts, 2);

        rig.backend.failures.clear();
        QCOMPARE(QCoro::waitFor(rig.planner.add(blocks)), std::nullopt);
        // Adding the same list again saves all three blocks, a included, so 1 + 3 gives 4.
        QCOMPARE(rig.backend.saved.size(), 4);
        QCOMPARE(rig.backend.saved.last().alarmSecondsBefore, 600);
    }
};

VQ_TEST_GUILESS_MAIN(TestDayPlanner)
#include "tst_dayplanner.moc"

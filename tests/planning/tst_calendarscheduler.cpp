/*
 * Runs the calendar scheduler against a fake backend, in-memory defaults and scripted alert
 * answers, so what it saves can be read back directly. Each test builds its own rig, stores the
 * permission answer and settings, and then schedules. The coroutine is waited for inside the rig,
 * so the backend can be inspected on the next line. An empty result means the event was saved,
 * while a text is the message for the user.
 */
#include "CalendarScheduler.h"
#include "TestMain.h"

#include "CalendarPermission.h"
#include "FakeCalendarBackend.h"
#include "MemoryDefaults.h"
#include "ScriptedAlertPresenter.h"

#include <QCoroTask>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every event the rig schedules begins here, so an expected end can be worked out from the same
// value: 120 minutes gives 12:00.
const QDateTime start(QDate(2026, 3, 2), QTime(10, 0));

// The permission and the scheduler are built from the members above them. Members are initialised
// in declaration order, so those two must stay last.
struct CalendarSchedulerRig
{
    CalendarSchedulerRig()
    {
        // The default is the second calendar, so a test that expects "home" cannot pass merely
        // because the first entry was taken.
        backend.calendars = {{u"work"_s, u"Work"_s, u"Office"_s}, {u"home"_s, u"Home"_s, u"Personal"_s}};
        backend.defaultId = u"home"_s;
    }

    // Blocks until the coroutine ends and hands back its result: no value on success, otherwise
    // the message to show.
    std::optional<QString> schedule(int minutes = 30)
    {
        return QCoro::waitFor(scheduler.schedule(u"Write"_s, u"chapter two"_s, start, minutes));
    }

    FakeCalendarBackend backend;
    MemoryDefaults defaults;
    ScriptedAlertPresenter alerts;
    CalendarPermission access{defaults, alerts, backend};
    CalendarScheduler scheduler{backend, access, defaults};
};

} // namespace

class TestCalendarScheduler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnTheNextHalfHour_data()
    {
        // The result is strictly later than now and has no seconds: 10:29:59 gives 10:30, but
        // 10:30:05 gives 11:00.
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expected");
        const QDate day(2026, 3, 2);
        QTest::newRow("10:17:42") << QDateTime(day, QTime(10, 17, 42)) << QDateTime(day, QTime(10, 30));
        QTest::newRow("minute 29") << QDateTime(day, QTime(10, 29, 59)) << QDateTime(day, QTime(10, 30));
        QTest::newRow("minute 30") << QDateTime(day, QTime(10, 30, 5)) << QDateTime(day, QTime(11, 0));
        // A time exactly on a half hour is not returned as it is but moves on by a whole one.
        QTest::newRow("minute 0") << QDateTime(day, QTime(10, 0)) << QDateTime(day, QTime(10, 30));
        // From 23:30 on, the result is midnight, so the date has to advance with the time.
        QTest::newRow("from 23:30") << QDateTime(day, QTime(23, 30)) << QDateTime(day.addDays(1), QTime(0, 0));
        QTest::newRow("23:45") << QDateTime(day, QTime(23, 45)) << QDateTime(day.addDays(1), QTime(0, 0));
    }
    void startsOnTheNextHalfHour()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, expected);
        QCOMPARE(CalendarScheduler::nextHalfHour(now), expected);
    }

    // What each permission state does: asked once, never asked again once answered, refused at once when
    // there is no calendar service.
    void followsThePermission_data()
    {
        // Three states: true, false and no value, which stands for a question not yet answered.
        QTest::addColumn<std::optional<bool>>("stored");
        QTest::addColumn<bool>("service");
        // What the scripted alert returns: 0 allows, 1 refuses and -1 is the alert being closed.
        // Rows that expect no alert never use it.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("written");
        QTest::newRow("allowed") << std::optional<bool>(true) << true << 0 << 0 << true;
        QTest::newRow("denied") << std::optional<bool>(false) << true << 0 << 0 << false;
        QTest::newRow("never asked, allows") << std::optional<bool>() << true << 0 << 1 << true;
        QTest::newRow("never asked, refuses") << std::optional<bool>() << true << 1 << 1 << false;
        QTest::newRow("never asked, closes") << std::optional<bool>() << true << -1 << 1 << false;
        // The missing service wins over a stored yes: nothing is saved and no alert appears.
        QTest::newRow("no service") << std::optional<bool>(true) << false << 0 << 0 << false;
    }
    void followsThePermission()
    {
        QFETCH(std::optional<bool>, stored);
        QFETCH(bool, service);
        QFETCH(int, answer);
        QFETCH(int, asked);
        QFETCH(bool, written);
        CalendarSchedulerRig rig;
        // The key is left unwritten for the "never asked" rows. Storing false instead would turn
        // them into the "denied" row.
        if (stored)
            rig.defaults.setBoolean(CalendarPermission::key, *stored);
        rig.backend.available = service;
        rig.alerts.fallback = answer;
        const std::optional<QString> first = rig.schedule();
        // A returned text means failure, hence the negation.
        QCOMPARE(first.has_value(), !written);
        if (!written)
            QCOMPARE(*first, u"Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar."_s);
        QCOMPARE(rig.backend.saved.size(), written ? 1 : 0);
        // A second add never asks again.
        rig.schedule();
        // The count is taken after both calls. For the closed alert it is still 1, so closing is
        // remembered as a refusal.
        QCOMPARE(rig.alerts.shown.size(), asked);
        QCOMPARE(rig.backend.saved.size(), written ? 2 : 0);
    }

    void writesTheEventWithItsReminder()
    {
        CalendarSchedulerRig rig;
        rig.defaults.setBoolean(CalendarPermission::key, true);
        QCOMPARE(rig.schedule(120), std::nullopt);
        QCOMPARE(rig.backend.saved.size(), 1);
        const NewCalendarEvent event = rig.backend.saved.first();
        QCOMPARE(event.title, u"Write"_s);
        QCOMPARE(event.notes, std::optional<QString>(u"chapter two"_s));
        QCOMPARE(event.start, start);
        // 120 minutes are 7200 seconds. The alarm below is also in seconds, 600 being ten minutes
        // before the start.
        QCOMPARE(event.end, start.addSecs(2 * 3600));
        QCOMPARE(event.alarmSecondsBefore, 600);
        QCOMPARE(event.calendarId, u"home"_s);
    }

    void usesTheChosenCalendarWhileItExists_data()
    {
        // A null text means no choice was stored. An identifier that matches no calendar falls
        // back to the default as well.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("used");
        QTest::newRow("none") << QString() << u"home"_s;
        QTest::newRow("chosen") << u"work"_s << u"work"_s;
        QTest::newRow("deleted") << u"gone"_s << u"home"_s;
    }
    void usesTheChosenCalendarWhileItExists()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, used);
        CalendarSchedulerRig rig;
        rig.defaults.setBoolean(CalendarPermission::key, true);
        if (!chosen.isNull())
            rig.defaults.setText(CalendarScheduler::calendarKey, chosen);
        QCOMPARE(rig.schedule(), std::nullopt);
        QCOMPARE(rig.backend.saved.first().calendarId, used);
    }

    void reportsAFailedSave()
    {
        CalendarSchedulerRig rig;
        rig.defaults.setBoolean(CalendarPermission::key, true);
        // Failures are keyed by the number of the save attempt, counted from 0, so this one hits
        // the first call.
        rig.backend.failures.insert(0, u"the calendar is read-only"_s);
        QCOMPARE(rig.schedule(), std::optional<QString>(u"Couldn't add it to Calendar: the calendar is read-only"_s));
        // With no chosen calendar and no default there is nowhere to save, which has a message of
        // its own.
        rig.backend.defaultId.reset();
        QCOMPARE(rig.schedule(),
                 std::optional<QString>(u"Couldn't add it to Calendar: no calendar takes new events."_s));
        QVERIFY(rig.backend.saved.isEmpty());
    }

    void listsTheWritableCalendarsInOrder()
    {
        CalendarSchedulerRig rig;
        rig.backend.calendars = {{u"1"_s, u"Tasks"_s, u"Work"_s},
                                 {u"2"_s, u"Home"_s, u"Personal"_s},
                                 {u"3"_s, u"Birthdays"_s, u"Work"_s},
                                 {u"4"_s, u"Home"_s, u"Personal"_s},
                                 {u"5"_s, u"Alpha"_s, u"Personal"_s}};
        // No permission is stored yet, so the list is empty although the backend already holds
        // five calendars.
        QCOMPARE(QCoro::waitFor(rig.scheduler.writableCalendars()), QList<CalendarInfo>());
        rig.defaults.setBoolean(CalendarPermission::key, true);
        QStringList order;
        for (const CalendarInfo &calendar : QCoro::waitFor(rig.scheduler.writableCalendars()))
            order << calendar.id;
        // Sorted by the third text, then by title: Personal gives Alpha, Home, Home, and Work
        // gives Birthdays, Tasks. The two equal Homes come out as 2 before 4.
        QCOMPARE(order, (QStringList{u"5"_s, u"2"_s, u"4"_s, u"3"_s, u"1"_s}));
    }
};

VQ_TEST_GUILESS_MAIN(TestCalendarScheduler)
#include "tst_calendarscheduler.moc"

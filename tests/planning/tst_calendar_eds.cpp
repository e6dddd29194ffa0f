// The calendar through a real Evolution Data Server: the test's session (test-session.sh) gives it a bus and a home
// of its own, so the bus starts the service from its installed service files and the calendar is the service's
// built-in local one in the test's own XDG folders. (The bus must outlive the process: GLib ends a program whose
// session bus closes under it.) An event the scheduler writes reads back with its reminder, and the planner places
// around it.
#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "DayPlanner.h"
#include "EdsCalendarBackend.h"
#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "ScriptedAlertPresenter.h"
#include "TestMain.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString registryService = u"/usr/share/dbus-1/services/org.gnome.evolution.dataserver.Sources5.service"_s;
const QDate eventDay(2026, 3, 2);

template <typename T> std::optional<T> within(QCoro::Task<T> task, int milliseconds)
{
    std::optional<T> answer;
    task.then([&answer](T value) { answer = std::move(value); });
    if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, milliseconds))
        return std::nullopt;
    return answer;
}

} // namespace

class TestCalendarEds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!QFile::exists(registryService))
            QSKIP("evolution-data-server is not installed (no registry service file); the set-up installs it");
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "run it through test-session.sh");
        // The built-in local calendar's file, in place before the service first starts.
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/evolution/calendar/system"_s;
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(qEnvironmentVariable("CALENDAR_FIXTURE"), folder + u"/calendar.ics"_s));
    }

    // What the calendar holds on 10 March, as the planner reads it: the daily event's moved occurrence instead of
    // its own, the free, tentative and all-day events with their kinds.
    void readsTheStoredEvents()
    {
        EdsCalendarBackend backend([] { return true; });
        const QDate tenth(2026, 3, 10);
        const std::optional<QList<CalendarEvent>> events =
            within(backend.events(QDateTime(tenth, QTime(0, 0)), QDateTime(tenth.addDays(1), QTime(0, 0))), 20000);
        QVERIFY2(events, "the calendar service did not come up within 20 s");
        QStringList read;
        for (const CalendarEvent &event : *events) {
            const QString kind = event.allDay                                                   ? u"all-day"_s
                                 : event.availability == CalendarEvent::Availability::Free      ? u"free"_s
                                 : event.availability == CalendarEvent::Availability::Tentative ? u"tentative"_s
                                                                                                : u"busy"_s;
            read << event.title + u' ' + event.start.toUTC().toString(u"HH:mm"_s) + u' ' + kind;
        }
        read.sort();
        QCOMPARE(read, (QStringList{u"Holiday 23:00 all-day"_s, u"Lunch 12:00 free"_s, u"Maybe 14:00 tentative"_s,
                                    u"Standup moved 09:00 busy"_s}));
    }

    void writesAndReadsBackThroughTheService()
    {
        EdsCalendarBackend backend([] { return true; });
        // The service starts on first use; it must be up within 20 s.
        const std::optional<std::optional<QString>> calendar = within(backend.defaultCalendar(), 20000);
        QVERIFY2(calendar, "the calendar service did not come up within 20 s");
        QVERIFY(calendar->has_value());
        const std::optional<QList<CalendarInfo>> writable = within(backend.writableCalendars(), 20000);
        QVERIFY(writable);
        QVERIFY(std::any_of(writable->cbegin(), writable->cend(),
                            [&](const CalendarInfo &info) { return info.id == **calendar && !info.title.isEmpty(); }));

        MemoryDefaults defaults;
        defaults.setBoolean(CalendarPermission::key, true);
        ScriptedAlertPresenter alerts;
        CalendarPermission permission(defaults, alerts, backend);
        CalendarScheduler scheduler(backend, permission, defaults);
        FakeClock clock(QDateTime(eventDay, QTime(9, 5)));
        DayPlanner planner(backend, scheduler, permission, clock);

        const QDateTime start(eventDay, QTime(9, 30));
        const std::optional<std::optional<QString>> written =
            within(scheduler.schedule(u"Deep work"_s, u"chapter two"_s, start, 30), 20000);
        QVERIFY(written);
        QCOMPARE(*written, std::nullopt);

        const std::optional<QList<CalendarEvent>> events = within(
            backend.events(QDateTime(eventDay, QTime(0, 0)), QDateTime(eventDay.addDays(1), QTime(0, 0))), 20000);
        QVERIFY(events);
        QCOMPARE(events->size(), 1);
        const CalendarEvent event = events->first();
        QCOMPARE(event.title, u"Deep work"_s);
        QCOMPARE(event.notes, u"chapter two"_s);
        QCOMPARE(event.start, start);
        QCOMPARE(event.end, start.addSecs(30 * 60));
        QVERIFY(!event.allDay);
        QCOMPARE(event.availability, CalendarEvent::Availability::Busy);
        QCOMPARE(event.alarmSecondsBefore, std::optional<int>(600));

        const std::optional<QList<DayPlanner::Block>> blocks = within(planner.plan({{u"Read"_s, {}, 45}}, 21), 20000);
        QVERIFY(blocks);
        QCOMPARE(blocks->size(), 1);
        QCOMPARE(blocks->first().start, QDateTime(eventDay, QTime(10, 10)));
    }
};

VQ_TEST_GUILESS_MAIN(TestCalendarEds)
#include "tst_calendar_eds.moc"

// The day planner against a local Evolution Data Server calendar holding 300 of today's events, on a home and a
// session bus of the bench's own: free_time_ms= is reading today and placing 10 items (goal 50), add_ms= is writing
// 8 blocks with their reminders (goal 400). Wall-clock milliseconds, the median of 5 runs each; the reads come
// first, so the blocks written do not fill the evening they are placed in.
#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "ChildProcess.h"
#include "DayPlanner.h"
#include "EdsCalendarBackend.h"
#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "PrivateBus.h"
#include "ScriptedAlertPresenter.h"
#include "TempHome.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TempHome home;
    // Never stopped here: GLib ends a program whose session bus closes under it, so the bus ends with the bench.
    auto *bus = new PrivateBus;
    ChildProcess::endsWithTest(bus->daemon);
    if (!home.isValid() || !bus->start()) {
        std::fprintf(stderr, "plan-bench: no temporary home or session bus\n");
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address.toUtf8());

    EdsCalendarBackend backend([] { return true; });
    MemoryDefaults defaults;
    defaults.setBoolean(CalendarPermission::key, true);
    ScriptedAlertPresenter alerts;
    CalendarPermission permission(defaults, alerts, backend);
    CalendarScheduler scheduler(backend, permission, defaults);
    const QDate today = QDate::currentDate();
    FakeClock clock(QDateTime(today, QTime(6, 5)));
    DayPlanner planner(backend, scheduler, permission, clock);

    const std::optional<QString> calendar = QCoro::waitFor(backend.defaultCalendar());
    if (!calendar) {
        std::fprintf(stderr, "plan-bench: the calendar service did not come up\n");
        return 1;
    }
    // 300 short events, three at a time every six minutes from 06:00 to 16:00; the evening stays free.
    for (int i = 0; i < 300; ++i) {
        NewCalendarEvent event{*calendar,    QStringLiteral("Event %1").arg(i),
                               std::nullopt, QDateTime(today, QTime(6, 0)).addSecs((i / 3) * 360),
                               {},           600};
        event.end = event.start.addSecs(120);
        if (const std::optional<QString> failure = QCoro::waitFor(backend.save(event))) {
            std::fprintf(stderr, "plan-bench: %s\n", qPrintable(*failure));
            return 1;
        }
    }

    QList<DayPlanner::Item> items;
    for (int i = 0; i < 10; ++i)
        items << DayPlanner::Item{QStringLiteral("Item %1").arg(i), QString(), 15};
    std::vector<qint64> reading;
    QList<DayPlanner::Block> blocks;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        blocks = QCoro::waitFor(planner.plan(items, 23));
        reading.push_back(timer.elapsed());
    }
    if (blocks.size() < 8) {
        std::fprintf(stderr, "plan-bench: only %lld items placed\n", qint64(blocks.size()));
        return 1;
    }
    // The same eight blocks each time: every run writes eight new events.
    std::vector<qint64> adding;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const std::optional<QString> failure = QCoro::waitFor(planner.add(blocks.mid(0, 8)));
        adding.push_back(timer.elapsed());
        if (failure) {
            std::fprintf(stderr, "plan-bench: %s\n", qPrintable(*failure));
            return 1;
        }
    }
    std::printf("free_time_ms=%lld\nadd_ms=%lld\n", median(reading), median(adding));
    return 0;
}

/*
 * Lays items one after another into the time left today. plan() fetches the events between
 * firstStart() and dayEnd() and hands them to place(), which reads neither clock nor calendar
 * itself; add() later sends blocks to the scheduler one at a time. plan() checks the calendar
 * permission but does not ask for it, so a user who was never asked has to go through
 * requestReadAccess() first for events to count.
 */
#include "DayPlanner.h"

#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "Clock.h"

#include <algorithm>

namespace {

struct Busy
{
    QDateTime start;
    QDateTime end;
};

// All-day and free events leave the time open; everything else (tentative included) is busy.
QList<Busy> busyTimes(const QList<CalendarEvent> &events)
{
    QList<Busy> busy;
    for (const CalendarEvent &event : events) {
        if (event.allDay || event.availability == CalendarEvent::Availability::Free)
            continue;
        // An event's end becomes the cursor in place(), so events without valid times are left
        // out.
        if (event.start.isValid() && event.end.isValid())
            busy << Busy{event.start, event.end};
    }
    std::stable_sort(busy.begin(), busy.end(), [](const Busy &a, const Busy &b) { return a.start < b.start; });
    return busy;
}

} // namespace

DayPlanner::DayPlanner(CalendarBackend &backend, CalendarScheduler &scheduler, CalendarPermission &access, Clock &clock)
    : m_backend(backend)
    , m_scheduler(scheduler)
    , m_access(access)
    , m_clock(clock)
{}

QDateTime DayPlanner::firstStart(const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    // Moves on even from an exact quarter: minute 7 gives 15, minute 15 gives 30, and minute 50
    // gives 60, which addSecs carries into the next hour.
    const int next = (local.time().minute() / quarter + 1) * quarter;
    return QDateTime(local.date(), QTime(local.time().hour(), 0)).addSecs(qint64(next) * 60);
}

QDateTime DayPlanner::dayEnd(const QDateTime &now, int endHour)
{
    // An hour outside this range, 24 included, gives an invalid time, which plan() and place()
    // both take as no room left.
    if (endHour < 0 || endHour > 23)
        return QDateTime();
    return QDateTime(now.toLocalTime().date(), QTime(endHour, 0));
}

QList<DayPlanner::Block> DayPlanner::place(const QList<Item> &items, const QDateTime &now, int endHour,
                                           const QList<CalendarEvent> &events)
{
    QList<Block> blocks;
    QDateTime cursor = firstStart(now);
    const QDateTime end = dayEnd(now, endHour);
    if (!end.isValid() || cursor >= end)
        return blocks;
    const QList<Busy> busy = busyTimes(events);
    const qint64 gap = qint64(gapMinutes) * 60;

    // The items share one cursor that only moves forward, so a short item is not put into a gap
    // that a longer one before it has already passed over.
    for (const Item &item : items) {
        if (item.minutes <= 0)
            continue;
        const qint64 length = qint64(item.minutes) * 60;
        // Each pass either places the item, drops it, or moves the cursor past a busy interval, so it ends.
        while (cursor.addSecs(length) <= end) {
            const QDateTime finish = cursor.addSecs(length);
            // Ends that merely touch do not collide. From 10:15, a 30-minute item meets an event
            // from 10:30 to 11:00, so the cursor goes to 11:10; the block then takes 11:10 to
            // 11:40 and the next item starts at 11:50 at the earliest.
            const auto inTheWay = std::find_if(busy.cbegin(), busy.cend(),
                                               [&](const Busy &b) { return b.start < finish && b.end > cursor; });
            if (inTheWay == busy.cend()) {
                blocks << Block{QUuid::createUuid(), item.title, item.notes, cursor, item.minutes};
                cursor = finish.addSecs(gap);
                break;
            }
            cursor = inTheWay->end.addSecs(gap);
        }
    }
    return blocks;
}

QCoro::Task<QList<DayPlanner::Block>> DayPlanner::plan(QList<Item> items, int endHour)
{
    // One reading of the clock serves both the span of events and place(), so time passing while
    // the calendar answers cannot shift them apart.
    const QDateTime now = m_clock.now().toLocalTime();
    const QDateTime start = firstStart(now);
    const QDateTime end = dayEnd(now, endHour);
    QList<CalendarEvent> events;
    // The calendar is read only once the user has allowed it; without that the day counts as free.
    if (end.isValid() && start < end && m_access.status() == CalendarPermission::Status::Granted)
        events = co_await m_backend.events(start, end);
    co_return place(items, now, endHour, events);
}

QCoro::Task<std::optional<QString>> DayPlanner::add(QList<Block> blocks)
{
    for (const Block &block : blocks) {
        const std::optional<QString> failure =
            co_await m_scheduler.schedule(block.title, block.notes, block.start, block.minutes);
        if (failure)
            co_return failure;
    }
    co_return std::nullopt;
}

bool DayPlanner::requestReadAccess()
{
    return m_access.request();
}

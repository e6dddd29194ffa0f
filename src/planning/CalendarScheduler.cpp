/*
 * Turns a title and a time span into one saved calendar event, and lists the calendars that can
 * take one. schedule() first passes the permission, which may ask the user, then settles on a
 * calendar, then saves; each step can end it early with a text to show. Listing only reads the
 * permission's status, so it brings up no alert.
 */
#include "CalendarScheduler.h"

#include "CalendarPermission.h"
#include "Defaults.h"
#include "Language.h"
#include "Log.h"

#include <algorithm>

const QString CalendarScheduler::calendarKey = QStringLiteral("calendarID");

CalendarScheduler::CalendarScheduler(CalendarBackend &backend, CalendarPermission &access, Defaults &defaults)
    : m_backend(backend)
    , m_access(access)
    , m_defaults(defaults)
{}

QString CalendarScheduler::offText()
{
    return tr("Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar.");
}

QList<CalendarInfo> CalendarScheduler::sorted(QList<CalendarInfo> calendars)
{
    std::stable_sort(calendars.begin(), calendars.end(), [](const CalendarInfo &a, const CalendarInfo &b) {
        if (a.sourceTitle != b.sourceTitle)
            return a.sourceTitle < b.sourceTitle;
        return a.title < b.title;
    });
    return calendars;
}

QDateTime CalendarScheduler::nextHalfHour(const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    const int minute = local.time().minute();
    // Minutes 0 to 29 go to :30 and 30 to 59 to the next full hour: 10:42 adds 18 minutes and
    // gives 11:00, while 10:30 adds 30, not 0.
    const QDateTime later = local.addSecs(60 * (minute > 29 ? 60 - minute : 30 - minute));
    // Rebuilding the time from hour and minute drops the seconds that addSecs carried along:
    // 11:00:17 becomes 11:00:00.
    const QDateTime start(later.date(), QTime(later.time().hour(), later.time().minute()));
    return start.isValid() ? start : local;
}

QCoro::Task<QList<CalendarInfo>> CalendarScheduler::writableCalendars()
{
    if (m_access.status() != CalendarPermission::Status::Granted)
        co_return QList<CalendarInfo>();
    // Awaited on its own line: GCC 12 destroys a co_await result passed straight on as an argument twice.
    QList<CalendarInfo> calendars = co_await m_backend.writableCalendars();
    co_return sorted(std::move(calendars));
}

QCoro::Task<std::optional<QString>> CalendarScheduler::schedule(QString title, std::optional<QString> notes,
                                                                QDateTime start, int minutes)
{
    if (!m_access.request())
        co_return offText();

    // A chosen calendar that is gone, or no longer takes events, falls back to the default one.
    std::optional<QString> calendar;
    if (const std::optional<QString> chosen = m_defaults.text(calendarKey)) {
        const QList<CalendarInfo> writable = co_await m_backend.writableCalendars();
        // The choice is checked against the current list on each call and the setting is left as
        // it was, so a calendar that comes back is used again.
        if (std::any_of(writable.cbegin(), writable.cend(), [&](const CalendarInfo &c) { return c.id == *chosen; }))
            calendar = chosen;
    }
    if (!calendar)
        calendar = co_await m_backend.defaultCalendar();
    if (!calendar)
        co_return trf("Couldn't add it to Calendar: %@", tr("no calendar takes new events."));

    NewCalendarEvent event;
    event.calendarId = *calendar;
    event.title = title;
    event.notes = notes;
    event.start = start;
    // Widened before multiplying, so a large number of minutes cannot overflow an int.
    event.end = start.addSecs(qint64(minutes) * 60);
    event.alarmSecondsBefore = int(reminder.count());
    if (const std::optional<QString> failure = co_await m_backend.save(event))
        co_return trf("Couldn't add it to Calendar: %@", *failure);
    Log::write(QStringLiteral("calendar event added minutes=") + QString::number(minutes));
    co_return std::nullopt;
}

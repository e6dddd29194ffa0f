#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One calendar the user may write to.
struct CalendarInfo
{
    QString id;          // the calendar's stable identifier (what "calendarID" stores)
    QString title;       // the calendar's own name
    QString sourceTitle; // the name of the account it belongs to

    bool operator==(const CalendarInfo &other) const = default;
};

// One occurrence of an event in a span: recurrences come expanded, one entry each.
struct CalendarEvent
{
    enum class Availability { Busy, Free, Tentative };

    QString title;
    QDateTime start;
    QDateTime end;
    bool allDay = false;
    Availability availability = Availability::Busy;
    QString notes;
    std::optional<int> alarmSecondsBefore; // the first alarm's distance before the start

    bool operator==(const CalendarEvent &other) const = default;

    // Whether the event takes time inside [from, to): touching either end is no overlap.
    bool overlaps(const QDateTime &from, const QDateTime &to) const;
};

// An event to write: one occurrence with one alarm.
struct NewCalendarEvent
{
    QString calendarId;
    QString title;
    std::optional<QString> notes;
    QDateTime start;
    QDateTime end;
    int alarmSecondsBefore = 0;

    bool operator==(const NewCalendarEvent &other) const = default;
};

// The user's calendars, as the desktop's calendar service keeps them. Calendar contents are another
// program's data and are read as untrusted: a realisation drops what it cannot read rather than failing.
// GUI thread only; the calls never block it.
class CalendarBackend
{
public:
    virtual ~CalendarBackend() = default;

    // Whether a calendar service is present on this computer.
    virtual bool isAvailable() const = 0;
    // The calendars that accept new events, in the service's order.
    virtual QCoro::Task<QList<CalendarInfo>> writableCalendars() = 0;
    // The identifier of the calendar new events go to; none when there is no such calendar.
    virtual QCoro::Task<std::optional<QString>> defaultCalendar() = 0;
    // The occurrences of every calendar's events that overlap [from, to).
    virtual QCoro::Task<QList<CalendarEvent>> events(QDateTime from, QDateTime to) = 0;
    // Writes the event; none when it was saved, otherwise the service's reason.
    virtual QCoro::Task<std::optional<QString>> save(NewCalendarEvent event) = 0;
};

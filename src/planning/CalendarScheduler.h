#pragma once

#include "CalendarBackend.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

class CalendarPermission;
class Defaults;

// The one place that writes a single timed event into the user's calendar: into the calendar chosen on the
// settings page ("calendarID"), or the default one, with one reminder ten minutes before the start.
class CalendarScheduler
{
public:
    static const QString calendarKey; // "calendarID"
    static constexpr std::chrono::seconds reminder{600};

    CalendarScheduler(CalendarBackend &backend, CalendarPermission &access, Defaults &defaults);

    // Writes the event from start for minutes; none when it was saved, otherwise the text to show.
    QCoro::Task<std::optional<QString>> schedule(QString title, std::optional<QString> notes, QDateTime start,
                                                 int minutes);
    // The calendars that accept new events, by their account's title, then their own, ties in the service's
    // order. Empty without calendar access.
    QCoro::Task<QList<CalendarInfo>> writableCalendars();

    static QList<CalendarInfo> sorted(QList<CalendarInfo> calendars);
    // The default start the schedule button offers: the next :00 or :30 strictly after now, seconds zero, in
    // local time.
    static QDateTime nextHalfHour(const QDateTime &now);
    // What a refused permission answers.
    static QString offText();

private:
    CalendarBackend &m_backend;
    CalendarPermission &m_access;
    Defaults &m_defaults;
};

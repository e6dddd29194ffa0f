#pragma once

#include "CalendarBackend.h"

#include <functional>
#include <memory>

// The user's calendars through Evolution Data Server: its source registry for the calendars and the default
// one (a calendar's identifier is its source's UID), a calendar client per calendar for reading and writing.
// Every call is asynchronous on the GUI thread's GLib main context, which Qt's event loop runs; nothing waits
// for the service on the GUI thread. Time zones are resolved from libical's built-in table only, so expanding
// recurrences never asks the service either.
class EdsCalendarBackend : public CalendarBackend
{
public:
    // serviceFound tells whether the session can reach the calendar service at all.
    explicit EdsCalendarBackend(std::function<bool()> serviceFound);
    ~EdsCalendarBackend() override;

    bool isAvailable() const override;
    QCoro::Task<QList<CalendarInfo>> writableCalendars() override;
    QCoro::Task<std::optional<QString>> defaultCalendar() override;
    QCoro::Task<QList<CalendarEvent>> events(QDateTime from, QDateTime to) override;
    QCoro::Task<std::optional<QString>> save(NewCalendarEvent event) override;

    struct Private;

private:
    std::function<bool()> m_serviceFound;
    std::unique_ptr<Private> d;
};

#pragma once

#include "CalendarBackend.h"

#include <QHash>

// Calendars in memory for tests: the events given, the events saved (in order) and failures on demand.
class FakeCalendarBackend : public CalendarBackend
{
public:
    bool available = true;
    QList<CalendarInfo> calendars;
    std::optional<QString> defaultId;
    QList<CalendarEvent> existing;
    QList<NewCalendarEvent> saved;
    // The reason the save with this index (0 for the first attempt) fails with.
    QHash<int, QString> failures;
    int reads = 0;
    int saveAttempts = 0;

    bool isAvailable() const override { return available; }

    QCoro::Task<QList<CalendarInfo>> writableCalendars() override { co_return calendars; }

    QCoro::Task<std::optional<QString>> defaultCalendar() override { co_return defaultId; }

    QCoro::Task<QList<CalendarEvent>> events(QDateTime from, QDateTime to) override
    {
        ++reads;
        QList<CalendarEvent> found;
        for (const CalendarEvent &event : existing) {
            if (event.overlaps(from, to))
                found << event;
        }
        co_return found;
    }

    QCoro::Task<std::optional<QString>> save(NewCalendarEvent event) override
    {
        const int attempt = saveAttempts++;
        if (failures.contains(attempt))
            co_return failures.value(attempt);
        saved << event;
        co_return std::nullopt;
    }
};

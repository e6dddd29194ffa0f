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

    // Copies made before co_return: GCC 12 moves from a member named there.
    QCoro::Task<QList<CalendarInfo>> writableCalendars() override
    {
        QList<CalendarInfo> copy = calendars;
        co_return copy;
    }

    QCoro::Task<std::optional<QString>> defaultCalendar() override
    {
        std::optional<QString> copy = defaultId;
        co_return copy;
    }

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
        if (failures.contains(attempt)) {
            QString reason = failures.value(attempt);
            co_return reason;
        }
        saved << event;
        co_return std::nullopt;
    }
};

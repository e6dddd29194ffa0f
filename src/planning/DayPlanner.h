#pragma once

#include "CalendarBackend.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

class CalendarPermission;
class CalendarScheduler;
class Clock;

// Fits things to do into what is left of today around the user's calendar, and writes the placed blocks
// through the calendar scheduler. Plans are not kept: every plan reads the clock and the calendar afresh.
class DayPlanner
{
public:
    struct Item
    {
        QString title;
        QString notes;
        int minutes = 0;
        bool operator==(const Item &other) const = default;
    };

    struct Block
    {
        QUuid id; // new for every placement
        QString title;
        QString notes;
        QDateTime start;
        int minutes = 0;
        QDateTime end() const { return start.addSecs(qint64(minutes) * 60); }
        bool operator==(const Block &other) const = default;
    };

    static constexpr int quarter = 15;    // the first block starts on the next quarter hour
    static constexpr int gapMinutes = 10; // after every placed block and every busy event

    DayPlanner(CalendarBackend &backend, CalendarScheduler &scheduler, CalendarPermission &access, Clock &clock);

    // The items placed in order from the next quarter hour until endHour:00 today, around today's busy events
    // (read only with calendar access). An item that no longer fits is left out; shorter later ones may still.
    QCoro::Task<QList<Block>> plan(QList<Item> items, int endHour);
    // Writes the blocks in order; none when all were written, otherwise the first failure's text (the blocks
    // before it stay written).
    QCoro::Task<std::optional<QString>> add(QList<Block> blocks);
    // Whether the app may read the user's events; asks once when never asked.
    bool requestReadAccess();

    // Where plan() reads from: the first moment a block may start, and the end of the day.
    static QDateTime firstStart(const QDateTime &now);
    static QDateTime dayEnd(const QDateTime &now, int endHour);
    // The placement itself, for the moment now (local time) and the events of the span.
    static QList<Block> place(const QList<Item> &items, const QDateTime &now, int endHour,
                              const QList<CalendarEvent> &events);

private:
    CalendarBackend &m_backend;
    CalendarScheduler &m_scheduler;
    CalendarPermission &m_access;
    Clock &m_clock;
};

/*
 * Compares strictly: an event from 9 to 10 misses [10, 11).
 */
#include "CalendarBackend.h"

bool CalendarEvent::overlaps(const QDateTime &from, const QDateTime &to) const
{
    return start < to && end > from;
}

#pragma once

#include "TodayDay.h"

#include <QList>
#include <QString>

#include <optional>

// The seven stations of the day picture, from the morning intention to closing the day, each done or not by today's
// record, and which of them the user should do next.
namespace DayStations {

// What opening a station does: present the dawn or evening panel, show the journal page, or open the station's
// popover to do that part of the day on the spot.
enum class Opens { Dawn, Journal, Checkin, Tasks, Practice, Evening };

struct Station
{
    QString id;
    // The English title, translated where it is shown.
    const char *label = "";
    QString symbol;
    double at = 0;
    bool done = false;
    // One translated line of status or hint.
    QString detail;
    Opens opens = Opens::Dawn;
    // Partial completion 0 to 1; only the tasks station has any.
    double progress = 0;

    friend bool operator==(const Station &, const Station &) = default;
};

// What the stations read beside today's record.
struct Facts
{
    // Today's Ridid score at this moment; none without a check-in.
    std::optional<int> zovoz;
    bool amenToday = false;
    // The evening time as the user reads it.
    QString eveningLabel;
};

inline constexpr int count = 7;
// A station this far behind "now" on the day is still offered before later ones.
inline constexpr double behind = 0.08;

// A journal half is written when an answer has more than spaces and tabs, or else its free text is not empty.
bool wrote(const std::optional<QStringList> &answers, const QString &text);
// Today's tasks that are done and have text.
int tasksDone(const TodayDay &day);
// A practice other than a small step or a habit, or today's prayer said.
bool practised(const TodayDay &day, bool amenToday);

QList<Station> build(const TodayDay &day, const Facts &facts);
// The first station not done at or after fraction − 0.08; else the first not done; none when all are done.
std::optional<qsizetype> next(const QList<Station> &stations, double fraction);
bool allDone(const QList<Station> &stations);

} // namespace DayStations

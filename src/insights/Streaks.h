#pragma once

#include "TodayDay.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <vector>

class KeptDays;
class TodayStore;

// The kept-day streak and its shields. A kept day is one on which the user did at least one real thing in the
// app; every seventh day of a streak earns a shield, at most three are held, and each missed day inside the
// streak spends one. Computed afresh at every call; day differences are calendar days of the local time zone.
namespace Streaks {

// A shield is earned on the kept day that brings the streak to a multiple of this.
inline constexpr int shieldEvery = 7;
// Shields held at most; a multiple of shieldEvery reached while this many are held earns nothing.
inline constexpr int mostShields = 3;

struct Result
{
    int days = 0;          // kept days in the current streak (bridged days not counted); 0 once it is broken
    int best = 0;          // the longest run of consecutive kept days; a bridged gap ends a run
    int shields = 0;       // shields held now
    QSet<QString> covered; // the missed days of the current streak that shields bridged, as day keys
    bool keptToday = false;

    bool operator==(const Result &other) const = default;
};

// The one rule of a kept day: a check-in, a journal answer or text that is not empty (blanks count), a done task
// with text, or a practice. Gratitude, the intention, authenticity, redirects and blocks held do not count.
bool kept(const TodayDay &day);

// The streak over the day records and the kept days recorded before the store's records were pruned, as of now.
// A day that has a record is decided by it; records dated after today are left out.
Result compute(const TodayStore &store, const KeptDays &history, const QDateTime &now);
Result compute(const TodayStore &store, const KeptDays &history);

// The walk itself over distinct kept days (Julian day numbers, ascending, none after today).
Result walk(const std::vector<qint64> &keptDays, QDate today, bool keptToday);

} // namespace Streaks

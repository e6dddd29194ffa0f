#pragma once

#include "Page.h"
#include "Streaks.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TodayStore;

// Where the user is slipping over the last few days: at most one finding per rule, in the rules' fixed order
// (an overdue promise, an open streak in the evening, missed check-ins, open tasks in the afternoon, a stalled goal,
// distraction over the week, no journal for three days, low authenticity). Worked out afresh at every call from the
// stores as they are; nothing is kept. Days are local calendar days.
namespace Slipping {

// A promise as the accountability store holds it; the caller hands its commitments over in store order.
struct Promise
{
    QString text;
    QDateTime due;
    bool done = false;
};

struct Inputs
{
    const TodayStore &store;
    Streaks::Result streak;
    QList<Promise> promises;
    QDateTime now;
    QString localeName; // the dates' language; empty or "C" reads as English
};

struct Item
{
    QString id;                   // "commit", "streak", "checkin", "tasks", "goal", "pull", "journal" or "auth"
    QString what;                 // the headline, translated
    QString why;                  // translated
    QString fix;                  // one concrete step, translated
    QStringList words;            // three English keywords that pick a line of wisdom
    std::optional<Page::Id> page; // where the fix is made, when a page fits
    QStringList facts;            // English sentences handed to the companion with the item
    QString whatInEnglish;        // the headline untranslated, as the companion is told it

    bool operator==(const Item &other) const = default;
};

// Below this progress a goal with no step done has stalled; at or below this mean authenticity has slipped.
inline constexpr double stalledProgress = 0.15;
inline constexpr double lowAuthenticity = 2.2;

QList<Item> items(const Inputs &inputs);

} // namespace Slipping

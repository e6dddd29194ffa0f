#pragma once

#include <QList>
#include <QString>

// The user's journey through the essence total: level L begins at 12 × L² essence, from level 1 up to 250, and each
// level carries a title. Pure computation.
namespace Journey {

inline constexpr int topLevel = 250;

// Where the user stands: the level, its English title, the way from this level's floor to the next one's (exactly
// 1 at the top) and the essence still needed for the next level (0 at the top).
struct State
{
    int level = 1;
    QString title;
    double progress = 0;
    qint64 toNext = 0;
    bool isMax = false;

    bool operator==(const State &other) const = default;
};

// One rung of the ladder of titles: the level it starts at and its English title.
struct Title
{
    int minimumLevel = 1;
    QString title;
};

// The level of an essence total: 1 below 12, else the whole square root of total / 12, at most 250.
int level(qint64 total);
// The essence total a level begins at, 12 × level²: 0 for levels below 2, and a level above 250 counts as 250.
qint64 floor(int level);
// The English title of a level (translated where shown): "Seeker" from level 1, "Explorer" from 5, … "Mythic" at 250.
QString title(int level);
// The ladder of titles, lowest first.
QList<Title> titles();
// Everything a view shows of a total; a negative total stands at level 1 with the shortfall still to go.
State state(qint64 total);

} // namespace Journey

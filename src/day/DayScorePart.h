#pragma once

#include <QString>

#include <optional>

// One part of the day score: worth points, filled by a share from 0 to 1, with a hint for what to do
// next while it is not complete. The label is the part's title in the interface language; the hint stays
// in English, since the companion's context sends it, and views translate it.
struct DayScorePart
{
    QString id;
    QString label;
    int worth = 0;
    double share = 0;
    std::optional<QString> next;

    bool operator==(const DayScorePart &other) const = default;

    // The points earned: worth × share, rounded half away from zero.
    int points() const;
    bool isComplete() const { return share >= 1; }
    // The hint while the part is open, else none.
    std::optional<QString> openHint() const { return share < 1 ? next : std::nullopt; }
};

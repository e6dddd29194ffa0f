/*
 * Converts an essence total to a level by a square root, and back to the level's starting total by
 * squaring. The state calculation joins both with the title table to measure the way between two
 * floors. It repeats the root instead of calling level(), so the two must change together.
 */
#include "Journey.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct JourneyTitle
{
    int minimumLevel;
    const char *title;
};

// Searched from the top.
constexpr std::array<JourneyTitle, 10> journeyTitles{{
    {250, QT_TRID_NOOP("Mythic")},
    {150, QT_TRID_NOOP("Luminary")},
    {100, QT_TRID_NOOP("Vellmora")},
    {75, QT_TRID_NOOP("Mentor")},
    {50, QT_TRID_NOOP("Guide")},
    {35, QT_TRID_NOOP("Builder")},
    {20, QT_TRID_NOOP("Practitioner")},
    {10, QT_TRID_NOOP("Student")},
    {5, QT_TRID_NOOP("Explorer")},
    {1, QT_TRID_NOOP("Seeker")},
}};

} // namespace

int Journey::level(qint64 total)
{
    // Catches totals that would give level 0, and negative ones, whose square root is not a
    // number.
    if (total < 12)
        return 1;
    const double root = std::sqrt(double(total) / 12.0);
    return int(std::min<double>(std::trunc(root), topLevel));
}

qint64 Journey::floor(int level)
{
    const qint64 capped = std::min(level, topLevel);
    if (capped < 2)
        return 0;
    return 12 * capped * capped;
}

QString Journey::title(int level)
{
    for (const JourneyTitle &row : journeyTitles) {
        if (row.minimumLevel <= level)
            return QString::fromUtf8(row.title);
    }
    // Reached only for levels below 1, which get the lowest title.
    return QString::fromUtf8(journeyTitles.back().title);
}

QList<Journey::Title> Journey::titles()
{
    QList<Title> ladder;
    for (auto row = journeyTitles.rbegin(); row != journeyTitles.rend(); ++row)
        ladder.append({row->minimumLevel, QString::fromUtf8(row->title)});
    return ladder;
}

Journey::State Journey::state(qint64 total)
{
    State result;
    qint64 current = 0;
    qint64 next = floor(2);
    if (total >= 12) {
        const qint64 raw = qint64(std::trunc(std::sqrt(double(total) / 12.0)));
        result.level = int(std::min<qint64>(raw, topLevel));
        // The floor of level 1 is 0, not 12, so a total of 24 is halfway to the 48 of level 2.
        current = floor(result.level);
        result.isMax = raw >= topLevel;
        next = result.isMax ? current : floor(result.level + 1);
    }
    result.title = title(result.level);
    // A total of 100 is level 2, from 48 to 108: progress is 52 / 60, about 0.87, and 8 are still
    // needed. At the top both ends are equal, hence the fixed 1.
    result.progress =
        result.isMax
            ? 1.0
            : std::min(1.0, double(std::max<qint64>(0, total - current)) / double(std::max<qint64>(1, next - current)));
    result.toNext = std::max<qint64>(0, next - total);
    return result;
}

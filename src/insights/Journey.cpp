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
    if (total < 12)
        return 1;
    const double root = std::sqrt(double(total) / 12.0);
    return int(std::min<double>(std::trunc(root), topLevel));
}

QString Journey::title(int level)
{
    for (const JourneyTitle &row : journeyTitles) {
        if (row.minimumLevel <= level)
            return QString::fromUtf8(row.title);
    }
    return QString::fromUtf8(journeyTitles.back().title);
}

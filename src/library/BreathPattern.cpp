/*
 * Holds the fixed table of breathing patterns and looks them up by id. Texts are stored as English
 * keys, marked for translation here and translated where they are shown.
 */
#include "BreathPattern.h"

#include "Language.h"

#include <numeric>

const QList<BreathPattern> &BreathPattern::all()
{
    // The static locals are built on the first call and live until the program ends, so references
    // to the patterns stay valid.
    static const QString in = QString::fromUtf8(QT_TRID_NOOP("Breathe in"));
    static const QString out = QString::fromUtf8(QT_TRID_NOOP("Breathe out"));
    static const QString hold = QString::fromUtf8(QT_TRID_NOOP("Hold"));
    // The first entry is the default that byId falls back to, so reordering the table changes the
    // default. Holds carry no grows value, which tells the run to leave the ball as it is.
    static const QList<BreathPattern> patterns{
        {QStringLiteral("coherence"),
         QString::fromUtf8(QT_TRID_NOOP("Coherence")),
         QString::fromUtf8(QT_TRID_NOOP("Five in, five out. Steady and even.")),
         {{in, 5, true}, {out, 5, false}}},
        {QStringLiteral("box"),
         QString::fromUtf8(QT_TRID_NOOP("Box breath")),
         QString::fromUtf8(QT_TRID_NOOP("Four in, hold, out, hold. Clears the head.")),
         {{in, 4, true}, {hold, 4, std::nullopt}, {out, 4, false}, {hold, 4, std::nullopt}}},
        {QStringLiteral("long_exhale"),
         QString::fromUtf8(QT_TRID_NOOP("Long exhale")),
         QString::fromUtf8(QT_TRID_NOOP("Out longer than in. Calms the body.")),
         {{in, 4, true}, {out, 6, false}}},
        {QStringLiteral("calm"),
         QString::fromUtf8(QT_TRID_NOOP("4-7-8 calm")),
         QString::fromUtf8(QT_TRID_NOOP("In four, hold seven, out eight. For winding down.")),
         {{in, 4, true}, {hold, 7, std::nullopt}, {out, 8, false}}},
    };
    return patterns;
}

const BreathPattern &BreathPattern::byId(const QString &id)
{
    for (const BreathPattern &pattern : all()) {
        if (pattern.id == id)
            return pattern;
    }
    return all().first();
}

double BreathPattern::cycleSeconds() const
{
    // The 0.0 start value makes the sum a double; an integer 0 would cut off fractions at each
    // step. "calm" gives 4 + 7 + 8 = 19.
    return std::accumulate(phases.cbegin(), phases.cend(), 0.0,
                           [](double sum, const Phase &phase) { return sum + phase.seconds; });
}

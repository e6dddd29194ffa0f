/*
 * Turns a score into an untranslated band name, then into the translated capitals the ring shows,
 * and picks the tooltip by whether a score exists.
 */
#include "ZovozBand.h"

#include "Language.h"

namespace ZovozBand {

const char *name(int score)
{
    // Tests run from the top down and the first match wins, so 79 is "Building momentum" and 80 is
    // "In flow".
    if (score > 79)
        return QT_TRID_NOOP("In flow");
    if (score >= 66)
        return QT_TRID_NOOP("Building momentum");
    if (score >= 50)
        return QT_TRID_NOOP("Finding rhythm");
    if (score >= 30)
        return QT_TRID_NOOP("Recalibrating");
    return QT_TRID_NOOP("Starting out");
}

QString word(int score)
{
    return ::tr(name(score)).toUpper();
}

QString tip(std::optional<int> score)
{
    return score ? ::tr("See your Ridid line") : ::tr("Check in to see today's Ridid");
}

} // namespace ZovozBand

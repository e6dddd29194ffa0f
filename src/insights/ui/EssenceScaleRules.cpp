/*
 * Works out the tilt, pan heights, caption and whole points of a two-pan balance from the
 * arguments alone, with no state kept; panY() builds on tilt() and beamLength().
 */
#include "EssenceScaleRules.h"

#include "Language.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double EssenceScaleRules::tilt(double dusa, double orlin)
{
    // Balances of 30 and 10 give 18 * -20 / 40 = -9 degrees; the floor of 1 keeps two zeros from
    // dividing by zero.
    const double d = 18 * (orlin - dusa) / std::max(dusa + orlin, 1.0);
    // std::clamp would let NaN through.
    if (std::isnan(d))
        return -largestTilt;
    return std::clamp(d, -largestTilt, largestTilt);
}

QString EssenceScaleRules::captionKey(double dusa, double orlin, int balance)
{
    if (balance >= balancedFrom)
        return QStringLiteral(QT_TRID_NOOP("In balance"));
    if (orlin > dusa)
        return QStringLiteral(QT_TRID_NOOP("Leaning toward your Higher Self"));
    return QStringLiteral(QT_TRID_NOOP("Leaning toward your Human Self"));
}

QString EssenceScaleRules::caption(double dusa, double orlin, int balance)
{
    return ::tr(captionKey(dusa, orlin, balance));
}

double EssenceScaleRules::beamLength(double width)
{
    return std::min(0.7 * std::max(width, 0.0), 420.0);
}

double EssenceScaleRules::panY(double dusa, double orlin, double width, bool left)
{
    const double rise = std::sin(tilt(dusa, orlin) * std::numbers::pi / 180) * beamLength(width) / 2;
    return pivotY + (left ? -rise : rise) + panDrop;
}

qint64 EssenceScaleRules::points(double balance)
{
    // Casting a double beyond the range of qint64 is undefined, so huge balances also read 0.
    if (!std::isfinite(balance) || std::abs(balance) >= 9e18)
        return 0;
    return qint64(std::trunc(balance));
}

/*
 * Maps editions to raw texts and back; parsing compares with rawValue(), so each text is written
 * once.
 */
#include "MacPlan.h"

QString MacPlan::rawValue(Tier tier)
{
    switch (tier) {
    case Tier::Vantor:
        return QStringLiteral("vantor");
    case Tier::Zephra:
        return QStringLiteral("zephra");
    }
    // Only a value cast from outside the enum gets here.
    return {};
}

std::optional<MacPlan::Tier> MacPlan::tierFromRawValue(const QString &raw)
{
    for (const Tier tier : {Tier::Vantor, Tier::Zephra})
        if (raw == rawValue(tier))
            return tier;
    return std::nullopt;
}

/*
 * Maps each time of day to a stored text, a display name and a symbol, and finds a part again from
 * its stored text.
 */
#include "HabitPart.h"

namespace HabitParts {

QString rawValue(HabitPart part)
{
    switch (part) {
    case HabitPart::morning:
        return QStringLiteral("morning");
    case HabitPart::afternoon:
        return QStringLiteral("afternoon");
    case HabitPart::evening:
        return QStringLiteral("evening");
    case HabitPart::anytime:
        return QStringLiteral("anytime");
    }
    // Reached only by a value outside the enumerators, such as one from a cast.
    return {};
}

std::optional<HabitPart> fromRawValue(const QString &raw)
{
    // Searching through rawValue() keeps the texts in one place. The match is exact, case
    // included, and a new part has to be added to all before it can be found.
    for (auto part : all) {
        if (rawValue(part) == raw)
            return part;
    }
    return std::nullopt;
}

const char *name(HabitPart part)
{
    switch (part) {
    case HabitPart::morning:
        // The macro only marks the text for the translation tools and leaves it unchanged.
        return QT_TRID_NOOP("Morning");
    case HabitPart::afternoon:
        return QT_TRID_NOOP("Afternoon");
    case HabitPart::evening:
        return QT_TRID_NOOP("Evening");
    case HabitPart::anytime:
        return QT_TRID_NOOP("Any time");
    }
    return "";
}

QString symbol(HabitPart part)
{
    switch (part) {
    case HabitPart::morning:
        return QStringLiteral("sunrise");
    case HabitPart::afternoon:
        return QStringLiteral("sun.max");
    case HabitPart::evening:
        return QStringLiteral("moon.stars");
    case HabitPart::anytime:
        return QStringLiteral("circle.dashed");
    }
    return {};
}

} // namespace HabitParts

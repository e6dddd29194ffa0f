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
    return {};
}

std::optional<HabitPart> fromRawValue(const QString &raw)
{
    for (auto part : {HabitPart::morning, HabitPart::afternoon, HabitPart::evening, HabitPart::anytime}) {
        if (rawValue(part) == raw)
            return part;
    }
    return std::nullopt;
}

} // namespace HabitParts

#pragma once

#include <QString>

#include <optional>

// The time of day a habit belongs to.
enum class HabitPart { morning, afternoon, evening, anytime };

namespace HabitParts {

QString rawValue(HabitPart part);
std::optional<HabitPart> fromRawValue(const QString &raw);

} // namespace HabitParts

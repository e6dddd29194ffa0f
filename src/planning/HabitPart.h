#pragma once

#include <QString>

#include <optional>

// The time of day a habit belongs to.
enum class HabitPart { morning, afternoon, evening, anytime };

namespace HabitParts {

QString rawValue(HabitPart part);
std::optional<HabitPart> fromRawValue(const QString &raw);
// The part's name as the views show it, untranslated, and its symbol.
const char *name(HabitPart part);
QString symbol(HabitPart part);
// The four parts in the order the views list them.
inline constexpr HabitPart all[] = {HabitPart::morning, HabitPart::afternoon, HabitPart::evening, HabitPart::anytime};

} // namespace HabitParts

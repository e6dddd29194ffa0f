#pragma once

#include <QString>

#include <optional>

// The kinds of essence credit; the order is the index of the ledger's table of points.
enum class EssenceKind {
    osWisdomReflect,
    loopBreak,
    templeRitual,
    journalEntrySaved,
    applyOneMove,
    osWisdomIntegrate,
    wisdomLock,
    deepReflection,
};

namespace EssenceKinds {

// The stored name, equal to the case name.
QString rawValue(EssenceKind kind);
std::optional<EssenceKind> fromRawValue(const QString &raw);

} // namespace EssenceKinds

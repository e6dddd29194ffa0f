/*
 * Maps each essence kind to its stored name and back through one table, so both directions agree.
 */
#include "EssenceKind.h"

#include <array>

namespace {
// The index is the enum value, loopBreak being 1, so this order must match EssenceKind; otherwise
// stored names would load as other kinds.
constexpr std::array<const char16_t *, 8> names = {u"osWisdomReflect",   u"loopBreak",     u"templeRitual",
                                                   u"journalEntrySaved", u"applyOneMove",  u"osWisdomIntegrate",
                                                   u"wisdomLock",        u"deepReflection"};
}

namespace EssenceKinds {

QString rawValue(EssenceKind kind)
{
    return QString::fromUtf16(names.at(static_cast<std::size_t>(kind)));
}

std::optional<EssenceKind> fromRawValue(const QString &raw)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (raw == QStringView(names.at(i)))
            return static_cast<EssenceKind>(i);
    }
    return std::nullopt;
}

} // namespace EssenceKinds

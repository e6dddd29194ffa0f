/*
 * Reads a card id from a drop's first text item, ignoring later ones.
 */
#include "BoardDrop.h"

#include "Json.h"

namespace BoardDrop {

std::optional<QString> cardId(const QStringList &items)
{
    if (items.isEmpty())
        return std::nullopt;
    return Json::canonicalId(items.first());
}

} // namespace BoardDrop

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a drop on the board carries: a card's id as plain text.
namespace BoardDrop {

// The card a drop names: its first item, when that reads as a UUID in either case, in the stored upper-case form;
// none for no item or any other text.
std::optional<QString> cardId(const QStringList &items);

} // namespace BoardDrop

#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The four spaces that group the home window's pages, in their standard order. Each page belongs to exactly one
// (PageTable::space).
namespace Space {
Q_NAMESPACE

enum class Id {
    Today,
    Vellmora,
    Library,
    You,
};
Q_ENUM_NS(Id)

// The four spaces in the standard order.
QList<Id> all();
// The stored text of a space ("today", "vellmora", "library", "you").
QString raw(Id space);
// The space of a stored text; none for any other text (the comparison is exact).
std::optional<Id> fromRaw(const QString &raw);
// English texts, translated where shown.
QString title(Id space);
QString subtitle(Id space);
QString symbol(Id space);

} // namespace Space

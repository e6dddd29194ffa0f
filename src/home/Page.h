#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The home window's pages. The raw value of the current one is stored under "homePage"; writing a page's
// raw value there makes the home window show that page.
namespace Page {

inline const QString key = QStringLiteral("homePage");
inline const QString defaultPage = QStringLiteral("today");

// The twenty raw values, "today" first.
const QStringList &all();
// The page of a stored text; none for a text that names no page.
std::optional<QString> fromRaw(const QString &raw);

} // namespace Page

#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Defaults;

// The home window's pages, named the same way in every layer above the model. The raw value of the current one is
// stored under "homePage"; writing a page's raw value there makes the home window show that page. Every writer and
// reader goes through here, so the stored texts stay the same wherever a page is named. How the home window shows a
// page (its title, symbol, label and space) is the home's own table, PageTable (src/home).
namespace Page {
Q_NAMESPACE

enum class Id {
    Today,
    Chat,
    Journal,
    Habits,
    Wisdom,
    Prayers,
    Breathe,
    Minds,
    Guides,
    Values,
    Goals,
    Dharma,
    Season,
    Vision,
    Accountability,
    Reviews,
    GuardPage,
    Ask,
    Account,
    Settings,
};
Q_ENUM_NS(Id)

inline const QString key = QStringLiteral("homePage");
inline constexpr Id defaultPage = Id::Today;

// The twenty pages, today first.
QList<Id> all();
// The text stored for a page.
QString raw(Id page);
// The page of a stored text; none for a text that names no page.
std::optional<Id> fromRaw(const QString &raw);
// Makes the home window show the page.
void show(Defaults &defaults, Id page);

} // namespace Page

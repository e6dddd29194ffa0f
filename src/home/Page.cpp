/*
 * Translates between a page's id, the text the settings store keeps for it, and the title, symbol
 * and sidebar label shown for it. Ids and stored texts are matched by searching one table, while
 * titles and symbols are picked from a second table by the id's number. Showing a page only writes
 * its text to the store.
 */
#include "Page.h"

#include "Defaults.h"

#include <QStringView>

#include <array>
#include <utility>

namespace {

using enum Page::Id;

// The stored texts, in the order of Page::Id.
constexpr std::array<std::pair<Page::Id, QStringView>, 20> pages{{
    {Today, u"today"},     {Chat, u"chat"},           {Journal, u"journal"},
    {Habits, u"habits"},   {Wisdom, u"wisdom"},       {Prayers, u"prayers"},
    {Breathe, u"breathe"}, {Minds, u"minds"},         {Guides, u"guides"},
    {Values, u"values"},   {Goals, u"goals"},         {Dharma, u"dharma"},
    {Season, u"season"},   {Vision, u"vision"},       {Accountability, u"accountability"},
    {Reviews, u"reviews"}, {GuardPage, u"guardPage"}, {Ask, u"ask"},
    {Account, u"account"}, {Settings, u"settings"},
}};

// Carries no page id, so a row's position alone ties it to its page; a row inserted out of place
// would shift the titles and symbols of the pages after it.
struct Look
{
    QStringView title;
    QStringView symbol;
};

// Titles and symbols, in the order of Page::Id.
constexpr std::array<Look, 20> looks{{
    {u"Today", u"sun.horizon"},
    {u"Vellmora", u"bubble.left.and.text.bubble.right"},
    {u"Journal", u"book.closed"},
    {u"Habits", u"checklist.checked"},
    {u"Wisdom Scroll", u"scroll"},
    {u"Prayers", u"hands.and.sparkles"},
    {u"Breathe", u"wind"},
    {u"Minds", u"text.book.closed"},
    {u"Guides", u"square.stack.3d.up"},
    {u"Values", u"heart.text.square"},
    {u"Goals", u"scope"},
    {u"Dharma", u"location.north.circle"},
    {u"Season", u"leaf.arrow.triangle.circlepath"},
    {u"Vision", u"photo.on.rectangle.angled"},
    {u"Accountability", u"person.2"},
    {u"Reviews", u"calendar.badge.clock"},
    {u"Guard", u"shield.lefthalf.filled"},
    {u"Quibra", u"sparkle"},
    {u"Account", u"person.crop.circle"},
    {u"Settings", u"slider.horizontal.3"},
}};

// The id's number is the index; at() throws std::out_of_range for a number past the table.
const Look &look(Page::Id page)
{
    return looks.at(static_cast<std::size_t>(page));
}

} // namespace

QList<Page::Id> Page::all()
{
    QList<Id> list;
    for (const auto &[page, text] : pages)
        list.append(page);
    return list;
}

// An id that no row holds yields the first row's text, "today".
QString Page::raw(Id page)
{
    for (const auto &[each, text] : pages) {
        if (each == page)
            return text.toString();
    }
    return pages.front().second.toString();
}

// The match is exact and case-sensitive: "guardPage" gives GuardPage, while "guardpage" or an
// empty text gives none.
std::optional<Page::Id> Page::fromRaw(const QString &raw)
{
    for (const auto &[page, text] : pages) {
        if (text == raw)
            return page;
    }
    return std::nullopt;
}

void Page::show(Defaults &defaults, Id page)
{
    defaults.setText(key, raw(page));
}

QString Page::title(Id page)
{
    return look(page).title.toString();
}

QString Page::symbol(Id page)
{
    return look(page).symbol.toString();
}

QString Page::sidebarLabel(Id page)
{
    switch (page) {
    case Chat:
        return QStringLiteral("Talk");
    case GuardPage:
        return QStringLiteral("Boundaries");
    case Accountability:
        return QStringLiteral("People");
    default:
        return title(page);
    }
}

/*
 * Keeps pages and their stored texts in one compile-time table, which the functions here share.
 * raw() and fromRaw() search it in opposite directions, so a text written by one is read back by
 * the other. show() stores the result of raw() under `key`.
 */
#include "Page.h"

#include "Defaults.h"

#include <QStringView>

#include <array>
#include <utility>

namespace {

using enum Page::Id;

// The stored texts, one row per page in the order of Page::Id.
constexpr auto pages = std::to_array<std::pair<Page::Id, QStringView>>({
    {Today, u"today"},     {Chat, u"chat"},           {Journal, u"journal"},
    {Habits, u"habits"},   {Wisdom, u"wisdom"},       {Prayers, u"prayers"},
    {Breathe, u"breathe"}, {Minds, u"minds"},         {Guides, u"guides"},
    {Values, u"values"},   {Goals, u"goals"},         {Dharma, u"dharma"},
    {Season, u"season"},   {Vision, u"vision"},       {Accountability, u"accountability"},
    {Reviews, u"reviews"}, {GuardPage, u"guardPage"}, {Ask, u"ask"},
    {Account, u"account"}, {Settings, u"settings"},
});

constexpr bool storedTextsInPageOrder()
{
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].first != Page::Id(i))
            return false;
    }
    return true;
}
// With Chat and Journal swapped, row 1 would hold Id 2 and the build would stop.
static_assert(storedTextsInPageOrder(), "one row per page, in the order of Page::Id");

} // namespace

QList<Page::Id> Page::all()
{
    QList<Id> list;
    for (const auto &[page, text] : pages)
        list.append(page);
    return list;
}

QString Page::raw(Id page)
{
    for (const auto &[each, text] : pages) {
        if (each == page)
            return text.toString();
    }
    // Reached only by an Id without a row, such as a cast number; it counts as today.
    return pages.front().second.toString();
}

// The match is exact, so "Today" or an empty text gives none.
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

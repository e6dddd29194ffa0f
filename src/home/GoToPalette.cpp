/*
 * Offers the pages of every space and six actions as rows, narrows them by a query and tracks the
 * selected row. Setting a query puts the selection back on the first row, and submit() passes the
 * selected index to choose(), which closes the palette and then shows a page through Navigation or
 * starts an action through GoToActions. The setters signal only real changes.
 */
#include "GoToPalette.h"

#include "GoToActions.h"
#include "Navigation.h"
#include "PageTable.h"
#include "ShortcutKeys.h"
#include "Space.h"

namespace {

// Strips spaces and tabs from both ends but, unlike QString::trimmed(), no line breaks. For two
// spaces, "a b" and a tab, from stops at 2 and to at 5, giving "a b"; a text of blanks only gives
// the empty text.
QString trimmedBlanks(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (from < to && blank(text.at(from)))
        ++from;
    while (to > from && blank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

} // namespace

GoToPalette::GoToPalette(Navigation &navigation, GoToActions &actions, QObject *parent)
    : QObject(parent)
    , m_navigation(navigation)
    , m_actions(actions)
{}

QList<GoToItem> GoToPalette::allItems()
{
    QList<GoToItem> items;
    for (Space::Id space : Space::all()) {
        for (Page::Id page : PageTable::pages(space)) {
            GoToItem item;
            item.id = QStringLiteral("page:") + Page::raw(page);
            item.title = PageTable::sidebarLabel(page);
            item.detail = Space::title(space);
            item.symbol = PageTable::symbol(page);
            item.page = page;
            items << item;
        }
    }
    using A = GoToItem::Action;
    // The page field keeps its default here, which does no harm because choose() reads it only
    // when the action is None.
    const auto action = [](const char *id, const char *title, const char *detail, const char *symbol, A action) {
        GoToItem item;
        item.id = QString::fromLatin1(id);
        item.title = QString::fromUtf8(title);
        item.detail = QString::fromUtf8(detail);
        item.symbol = QString::fromLatin1(symbol);
        item.action = action;
        return item;
    };
    // The order counts: the hot key is added below to the second row from the end, so a row
    // appended after these would move it to the wrong one.
    items << action("rudizov", "Rudiz Ov", "Action", "sparkles", A::RudizOv)
          << action("intention", "Set today's intention", "Action", "sun.max", A::Intention)
          << action("close", "Close the day", "Action", "moon.stars", A::CloseDay)
          << action("call", "Call your Vellmora", "Action", "phone", A::Call)
          << action("quibra", "Quibra at my screen", "Action", "eye", A::Quibra)
          << action("rank", "My rank and unlocks", "Action", "crown", A::Rank);
    // The look's hot key, named as this desktop names it.
    items[items.size() - 2].detail += QStringLiteral(" · ") + ShortcutKeys::display(QStringLiteral("⌃⌥Space"));
    return items;
}

QList<GoToItem> GoToPalette::filtered(const QString &query)
{
    const QList<GoToItem> all = allItems();
    // Case and outer blanks are ignored, and a query of blanks only lists everything.
    const QString q = trimmedBlanks(query).toLower();
    if (q.isEmpty())
        return all;
    QList<GoToItem> first;
    QList<GoToItem> then;
    for (const GoToItem &item : all) {
        // Titles that start with the query come before other matches, each group in the original
        // order. "call" puts "Call your Vellmora" in the first group; "day action" finds "Close
        // the day" in the second, since title and detail are searched as one text.
        if (item.title.toLower().startsWith(q))
            first << item;
        else if ((item.title + u' ' + item.detail).toLower().contains(q))
            then << item;
    }
    return first + then;
}

void GoToPalette::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    // The query and selection are cleared on opening, before openChanged(), so listeners meet a
    // fresh palette. Closing leaves both as they were.
    if (open) {
        setQuery(QString());
        setSelected(0);
    }
    Q_EMIT openChanged();
}

void GoToPalette::setQuery(const QString &query)
{
    if (query != m_query) {
        m_query = query;
        Q_EMIT queryChanged();
    }
    // The old index would point into a different list of matches. This runs even when the query is
    // unchanged.
    setSelected(0);
}

void GoToPalette::setSelected(int selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    Q_EMIT selectedChanged();
}

int GoToPalette::count() const
{
    return static_cast<int>(items().size());
}

void GoToPalette::moveDown()
{
    // Stops at the last row without wrapping: with 3 rows, 2 stays 2. With no rows the inner max
    // turns -1 into 0, so the selection never goes negative.
    setSelected(std::min(m_selected + 1, std::max(count() - 1, 0)));
}

void GoToPalette::moveUp()
{
    setSelected(std::max(m_selected - 1, 0));
}

bool GoToPalette::submit()
{
    const int n = count();
    if (n == 0)
        return false;
    // A selection outside the current matches falls back to the first row.
    choose(m_selected >= 0 && m_selected < n ? m_selected : 0);
    return true;
}

void GoToPalette::choose(int index)
{
    const QList<GoToItem> list = items();
    if (index < 0 || index >= list.size())
        return;
    // The row is copied out before close(), so nothing that closing changes can alter what was
    // chosen, and the action starts after the palette has been told to close.
    const GoToItem item = list.at(index);
    close();
    using A = GoToItem::Action;
    switch (item.action) {
    case A::None:
        m_navigation.show(item.page);
        break;
    case A::RudizOv:
        m_actions.rudizOv();
        break;
    case A::Intention:
        m_actions.setIntention();
        break;
    case A::CloseDay:
        m_actions.closeDay();
        break;
    case A::Call:
        m_actions.callVellmora();
        break;
    case A::Quibra:
        m_actions.lookAtScreen();
        break;
    case A::Rank:
        m_actions.showRank();
        break;
    }
}

QVariantList GoToPalette::itemsValue() const
{
    QVariantList list;
    const QList<GoToItem> all = items();
    // Only the first shownRows matches go to the view, in unchanged order, so a row's position
    // there is also the index choose() expects.
    for (qsizetype i = 0; i < all.size() && i < shownRows; ++i)
        list << QVariant::fromValue(all.at(i));
    return list;
}

#pragma once

#include "Page.h"
#include "Space.h"

#include <QList>
#include <QString>

// How the home window shows each page: one row per page (PageTable.cpp) holds its title, symbol, sidebar label
// and space, and whether it fills the detail column. The page's identifier and stored text are the page's own
// (Page.h).
namespace PageTable {

// The English title (translated where shown), e.g. "Wisdom Scroll".
QString title(Page::Id page);
// The name of the page's symbol.
QString symbol(Page::Id page);
// The shorter name the sidebar rows, the tabs and the go-to palette show: "Talk", "Boundaries" and "People"
// where the title would be long or odd there, else the title.
QString sidebarLabel(Page::Id page);
// The space that lists the page.
Space::Id space(Page::Id page);
// The pages of the space, in tab order (the order of Page::Id).
QList<Page::Id> pages(Space::Id space);
// The page draws all of the detail column itself: no scrolling and no talk bar under it.
bool fillsColumn(Page::Id page);

} // namespace PageTable

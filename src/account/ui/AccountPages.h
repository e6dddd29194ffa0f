#pragma once

#include "Page.h"

#include <QUrl>

#include <optional>

// The home-window views this subsystem draws: the account page for Page::Id::Account, loaded with the central
// model as `model`, the card's model as `account` and the gems card's model as `gems`; and the plan picker,
// loaded with its model as `picker`.
namespace AccountPages {

// The account page's view for Page::Id::Account; none for the other pages.
std::optional<QUrl> view(Page::Id page);
// The plan picker's view.
QUrl plans();
// The sidebar's gems chip or row, loaded with its model as `gems` and `chip` and `bare` from the sidebar.
QUrl sidebarGems();

} // namespace AccountPages

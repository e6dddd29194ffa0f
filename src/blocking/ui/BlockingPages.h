#pragma once

#include "Page.h"

#include <QUrl>

#include <optional>

// The home-window pages this subsystem draws, by page: the root view loads the view at the address with
// the central model as `model` and the guard page model as `guard`.
namespace BlockingPages {

// The guard page's view for Page::Id::GuardPage; none for the other pages.
std::optional<QUrl> view(Page::Id page);

} // namespace BlockingPages

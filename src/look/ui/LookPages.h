#pragma once

#include "Page.h"

#include <QUrl>

#include <optional>

// The home-window pages the look draws: the ask page, loaded with the central model as `model` and its rules
// as `ask`.
namespace LookPages {

// The ask page's view for Page::Id::Ask; none for the other pages.
std::optional<QUrl> view(Page::Id page);

} // namespace LookPages

#pragma once

#include "GuidesPageModel.h"
#include "PageView.h"

// The home-window views of the guides, each with the view model it is built with.
namespace GuidesPages {

// The guides page, for Page::Id::Guides.
PageView<GuidesPageModel> page();

} // namespace GuidesPages

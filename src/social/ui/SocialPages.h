#pragma once

#include "AccountabilityPageModel.h"
#include "PageView.h"

// The home-window page this subsystem draws, with the view model it is built with.
namespace SocialPages {

// The accountability page, for Page::Id::Accountability.
PageView<AccountabilityPageModel> accountability();

} // namespace SocialPages

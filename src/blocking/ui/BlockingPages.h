#pragma once

#include "GuardPageModel.h"
#include "PageView.h"

// The home-window page this subsystem draws, with the view model it is built with.
namespace BlockingPages {

// The guard page, for Page::Id::GuardPage.
PageView<GuardPageModel> guard();

} // namespace BlockingPages

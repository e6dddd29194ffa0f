#pragma once

#include "PageView.h"
#include "VisionPageModel.h"

// The home-window page the vision board draws, with the view model it is built with.
namespace VisionPages {

// The vision page, for Page::Id::Vision.
PageView<VisionPageModel> page();

} // namespace VisionPages

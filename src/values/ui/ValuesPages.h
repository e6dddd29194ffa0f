#pragma once

#include "PageView.h"
#include "ValuesPageModel.h"

// The home-window page this subsystem draws, with the view model it is built with.
namespace ValuesPages {

// The values page, for Page::Id::Values.
PageView<ValuesPageModel> page();

} // namespace ValuesPages

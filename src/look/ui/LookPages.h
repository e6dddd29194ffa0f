#pragma once

#include "AskPageModel.h"
#include "PageView.h"

// The home-window page the look draws, with the view model it is built with.
namespace LookPages {

// The ask page, for Page::Id::Ask.
PageView<AskPageModel> ask();

} // namespace LookPages

#pragma once

#include "JournalPageModel.h"
#include "PageView.h"
#include "TodayPageParts.h"

// The home-window views of the Today folder, each with the view model it is built with.
namespace TodayPages {

// The Today page, for Page::Id::Today.
PageView<TodayPageParts> page();

// The journal page, for Page::Id::Journal.
PageView<JournalPageModel> journal();

} // namespace TodayPages

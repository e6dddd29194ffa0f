#pragma once

#include "BreathePageModel.h"
#include "DharmaPageModel.h"
#include "OraclesSheetModel.h"
#include "SeasonPageModel.h"
#include "PageView.h"
#include "PrayersPageModel.h"
#include "WisdomScrollPageModel.h"

// The home-window pages this subsystem draws, with the view models they are built with.
namespace LibraryPages {

// The Wisdom Scroll page, for Page::Id::Wisdom.
PageView<WisdomScrollPageModel> wisdom();
// The library voices embedded, for Page::Id::Minds.
PageView<OraclesSheetModel> minds();
// The library voices as a sheet over the chat page; the sheet's `done` closes it.
PageView<OraclesSheetModel> sheet();
// The prayers page, for Page::Id::Prayers.
PageView<PrayersPageModel> prayers();
// The breathe page, for Page::Id::Breathe.
PageView<BreathePageModel> breathe();

// The dharma page, for Page::Id::Dharma, and the pivot-season page, for Page::Id::Season.
PageView<DharmaPageModel> dharma();
PageView<SeasonPageModel> season();

} // namespace LibraryPages

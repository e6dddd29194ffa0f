#pragma once

#include "AccountPageParts.h"
#include "GemsModel.h"
#include "PageView.h"
#include "PlanPickerModel.h"

// The home-window views this subsystem draws, each with the view model it is built with.
namespace AccountPages {

// The account page, for Page::Id::Account.
PageView<AccountPageParts> page();
// The plan picker, shown as a sheet.
PageView<PlanPickerModel> plans();
// The sidebar's gems chip or row, loaded with `chip` and `bare` from the sidebar.
PageView<GemsModel> sidebarGems();

} // namespace AccountPages

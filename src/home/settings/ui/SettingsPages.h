#pragma once

#include "PageView.h"
#include "SettingsPageParts.h"
#include "VellmoraPickerModel.h"

// The home-window views this folder draws, each with the view model it is built with.
namespace SettingsPages {

// The settings page, for Page::Id::Settings.
PageView<SettingsPageParts> page();
// The figure chooser; the home window's sidebar shows it as a sheet.
PageView<VellmoraPickerModel> figurePicker();

} // namespace SettingsPages

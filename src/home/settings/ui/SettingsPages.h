#pragma once

#include "Page.h"

#include <QUrl>

#include <optional>

// The home-window page this folder draws: the root view loads the settings page with the central model as
// `model` and the settings models as `settings`, `privacy`, `day`, `persona` and `about`.
namespace SettingsPages {

// The settings page's view for Page::Id::Settings; none for the other pages.
std::optional<QUrl> view(Page::Id page);

// The figure chooser, built with a VellmoraPickerModel as `picker`; the home window's sidebar shows it as a sheet.
QUrl figurePicker();

} // namespace SettingsPages

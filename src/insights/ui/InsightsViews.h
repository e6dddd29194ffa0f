#pragma once

#include "PageView.h"
#include "StatDetailModel.h"

// The views of the insights that the home window shows in its sheets, with the view models they are built with.
namespace InsightsViews {

// The detail of a charted stat, built with its view model and the stat's `kind` and `range`.
PageView<StatDetailModel> statDetail();

} // namespace InsightsViews

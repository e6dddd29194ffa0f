#pragma once

#include "PageView.h"
#include "PlanBarModel.h"

// The home-window views planning draws, each with the view model it is built with.
namespace PlanningViews {

// The day's plan bar above the pages.
PageView<PlanBarModel> planBar();

} // namespace PlanningViews

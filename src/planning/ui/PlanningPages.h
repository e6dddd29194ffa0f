#pragma once

#include "GoalsPageModel.h"
#include "HabitsPageModel.h"
#include "PageView.h"
#include "ReviewsPageModel.h"

// The home-window pages this subsystem draws, with the view models they are built with.
namespace PlanningPages {

// The habits page, for Page::Id::Habits.
PageView<HabitsPageModel> habits();
// The goals page, for Page::Id::Goals.
PageView<GoalsPageModel> goals();
// The reviews page, for Page::Id::Reviews.
PageView<ReviewsPageModel> reviews();

} // namespace PlanningPages

#pragma once

#include "LevelBadgeModel.h"
#include "MomentumCardModel.h"
#include "PageView.h"
#include "RankSheetModel.h"
#include "StatDetailModel.h"

// The views of the insights that the home window shows in its sheets, with the view models they are built with.
namespace InsightsViews {

// The detail of a charted stat, built with its view model and the stat's `kind` and `range`.
PageView<StatDetailModel> statDetail();
// The rank sheet's body under its header, which shows the body's `headline` and `subline`.
PageView<RankSheetModel> rankSheet();
// The level badge, loaded with `compact` by each place that shows it.
PageView<LevelBadgeModel> levelBadge();
// The momentum card, for the Today page's widget of that name.
PageView<MomentumCardModel> momentumCard();

} // namespace InsightsViews

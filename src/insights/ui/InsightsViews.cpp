/*
 * Pairs each view model type with the resource URL of its QML file. The URL is plain text, so a
 * renamed QML file does not show when this compiles.
 */
#include "InsightsViews.h"

using namespace Qt::StringLiterals;

PageView<StatDetailModel> InsightsViews::statDetail()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Insights/StatDetail.qml"_s)};
}

PageView<RankSheetModel> InsightsViews::rankSheet()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Insights/RankView.qml"_s)};
}

PageView<LevelBadgeModel> InsightsViews::levelBadge()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Insights/LevelBadge.qml"_s)};
}

PageView<MomentumCardModel> InsightsViews::momentumCard()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Insights/MomentumCard.qml"_s)};
}

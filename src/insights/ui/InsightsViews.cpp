#include "InsightsViews.h"

using namespace Qt::StringLiterals;

PageView<StatDetailModel> InsightsViews::statDetail()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Insights/StatDetail.qml"_s)};
}

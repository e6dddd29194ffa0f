/*
 * Pairs the plan bar's view model type with its QML resource.
 */
#include "PlanningViews.h"

using namespace Qt::StringLiterals;

PageView<PlanBarModel> PlanningViews::planBar()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Planning/PlanBar.qml"_s)};
}

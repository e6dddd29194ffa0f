/*
 * Pairs each planning page's view model type with the QML resource that draws it; the functions
 * build no model and keep no state.
 */
#include "PlanningPages.h"

using namespace Qt::StringLiterals;

PageView<HabitsPageModel> PlanningPages::habits()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Planning/HabitsPage.qml"_s)};
}

PageView<ReviewsPageModel> PlanningPages::reviews()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Planning/ReviewsPage.qml"_s)};
}

PageView<GoalsPageModel> PlanningPages::goals()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Planning/GoalsPage.qml"_s)};
}

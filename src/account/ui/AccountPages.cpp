/*
 * Pairs each view model type with the bundled QML file that draws it, so moving such a file means
 * changing its address here.
 */
#include "AccountPages.h"

using namespace Qt::StringLiterals;

PageView<AccountPageParts> AccountPages::page()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Account/AccountPage.qml"_s)};
}

PageView<PlanPickerModel> AccountPages::plans()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Account/PlansView.qml"_s)};
}

PageView<GemsModel> AccountPages::sidebarGems()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Account/SidebarGems.qml"_s)};
}

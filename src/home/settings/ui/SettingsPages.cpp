/*
 * Pairs each view's QML address in the resources with the model type it is built with.
 */
#include "SettingsPages.h"

using namespace Qt::StringLiterals;

PageView<SettingsPageParts> SettingsPages::page()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Settings/SettingsPage.qml"_s)};
}

PageView<VellmoraPickerModel> SettingsPages::figurePicker()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Settings/VellmoraPicker.qml"_s)};
}

/*
 * Pairs the values page's QML address with its view model type.
 */
#include "ValuesPages.h"

using namespace Qt::StringLiterals;

PageView<ValuesPageModel> ValuesPages::page()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Values/ValuesPage.qml"_s)};
}

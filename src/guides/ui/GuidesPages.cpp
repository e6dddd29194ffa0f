/*
 * Pairs the guides page's model type with the QML resource that draws it.
 */
#include "GuidesPages.h"

using namespace Qt::StringLiterals;

PageView<GuidesPageModel> GuidesPages::page()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Guides/GuidesPage.qml"_s)};
}

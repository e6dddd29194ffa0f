/*
 * Pairs the vision page's view model type with its QML file.
 */
#include "VisionPages.h"

using namespace Qt::StringLiterals;

PageView<VisionPageModel> VisionPages::page()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Vision/VisionBoardPage.qml"_s)};
}

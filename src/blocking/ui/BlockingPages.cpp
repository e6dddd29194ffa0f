/*
 * Pairs the guard page's model type with its QML file.
 */
#include "BlockingPages.h"

using namespace Qt::StringLiterals;

PageView<GuardPageModel> BlockingPages::guard()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Blocking/GuardPage.qml"_s)};
}

/*
 * Pairs the ask page's QML file with its view model.
 */
#include "LookPages.h"

using namespace Qt::StringLiterals;

PageView<AskPageModel> LookPages::ask()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Look/AskPage.qml"_s)};
}

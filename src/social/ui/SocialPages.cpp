/*
 * Pairs the accountability page's QML file with its view model type.
 */
#include "SocialPages.h"

using namespace Qt::StringLiterals;

PageView<AccountabilityPageModel> SocialPages::accountability()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Social/AccountabilityPage.qml"_s)};
}

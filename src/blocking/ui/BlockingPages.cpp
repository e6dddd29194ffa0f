#include "BlockingPages.h"

std::optional<QUrl> BlockingPages::view(Page::Id page)
{
    if (page == Page::Id::GuardPage)
        return QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Blocking/GuardPage.qml"));
    return std::nullopt;
}

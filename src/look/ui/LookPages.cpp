#include "LookPages.h"

std::optional<QUrl> LookPages::view(Page::Id page)
{
    if (page == Page::Id::Ask)
        return QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Look/AskPage.qml"));
    return std::nullopt;
}

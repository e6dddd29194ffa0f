#include "ChatPages.h"

std::optional<QUrl> ChatPages::view(Page::Id page)
{
    if (page == Page::Id::Chat)
        return QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Home/Chat/ChatPage.qml"));
    return std::nullopt;
}

std::optional<QUrl> ChatPages::talkBar()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Home/Chat/ChatBar.qml"));
}

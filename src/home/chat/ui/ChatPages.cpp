/*
 * Pairs each of the two chat views' QML files, by its address in the Qt resources, with the view
 * model type its PageView carries.
 */
#include "ChatPages.h"

using namespace Qt::StringLiterals;

PageView<ChatPageParts> ChatPages::page()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Home/Chat/ChatPage.qml"_s)};
}

PageView<ChatBarModel> ChatPages::talkBar()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Home/Chat/ChatBar.qml"_s)};
}

#pragma once

#include "ChatContext.h"
#include "ChatRecords.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What one chat exchange sends, composed in one call to the conversation's context: the context lines, the line
// that asks for a picture offer, the page the conversation was opened from, the Council's lead and the thread's
// last forty messages, then the guide of the thread's support kind.
namespace ChatRequest {

constexpr int historyWindow = 40;

struct Composed
{
    QJsonObject body;
    std::optional<QStringList> council; // the members the Council's lead named
    bool pictureQuestion = false;       // the text asks to see something: a picture offer may follow
};

// The request for the thread's newest message, the user's text (already in messages).
Composed compose(ChatContext &context, const ChatContext::Conversation &conversation, const QString &threadId,
                 const QList<Chat::Message> &messages, const std::optional<Chat::Focus> &focus, bool council);

// One {"role", "content"} line.
QJsonObject line(const QString &role, const QString &content);

// Whether a text asks to see something (a picture offer may follow).
bool asksForPicture(const QString &text);

} // namespace ChatRequest

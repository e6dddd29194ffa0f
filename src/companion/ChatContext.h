#pragma once

#include "ChatRecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// What a conversation takes from its neighbours: the context lines sent before the history, the
// Council's lead, the picture lines, and the guide reference. This base gives none of
// them; the composition root hands in the implementation that knows the rest of the application.
class ChatContext
{
public:
    struct CouncilLead
    {
        QString lead;
        QStringList names; // the members that sit in, in pick order
    };

    // What the store knows of the conversation being answered.
    struct Conversation
    {
        QString latest;                 // the user's newest text; empty for a call
        std::optional<QString> support; // the thread's support kind
        bool forCall = false;
        bool journalAllowed = false; // the user let the companion read the journal in this thread
        Chat::Profile profile;
        QList<Chat::Note> notes;
    };

    virtual ~ChatContext() = default;

    // The context lines for a request, as {"role", "content"} objects.
    virtual QJsonArray leads(const Conversation &conversation)
    {
        Q_UNUSED(conversation)
        return {};
    }
    // The recent journal notes the companion may be given; none when there is nothing recent to share.
    virtual std::optional<QString> journalBriefing() { return std::nullopt; }
    virtual std::optional<CouncilLead> councilLead(const QString &text)
    {
        Q_UNUSED(text)
        return std::nullopt;
    }
    // The line that asks the companion to offer a picture.
    virtual QString pictureLead() { return {}; }
    virtual std::optional<QString> pictureDescription(const QString &asked, const QString &reply)
    {
        Q_UNUSED(asked)
        Q_UNUSED(reply)
        return std::nullopt;
    }
    // {"slug", "version"} of the guide for a support kind, when there is one.
    virtual std::optional<QJsonObject> guideReference(const std::optional<QString> &support)
    {
        Q_UNUSED(support)
        return std::nullopt;
    }
};

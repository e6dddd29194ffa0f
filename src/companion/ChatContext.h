#pragma once

#include "ChatRecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// What a conversation takes from its neighbours: the context lines sent before the history, the
// Council's lead, the picture lines, the guide reference and the day's openers. This base gives none of
// them; the composition root hands in the implementation that knows the rest of the application.
class ChatContext
{
public:
    struct CouncilLead
    {
        QString lead;
        QStringList names; // the members that sit in, in pick order
    };

    virtual ~ChatContext() = default;

    // The context lines for a request about latest in the thread, as {"role", "content"} objects.
    virtual QJsonArray leads(const QString &latest, const QString &threadId, bool forCall)
    {
        Q_UNUSED(latest)
        Q_UNUSED(threadId)
        Q_UNUSED(forCall)
        return {};
    }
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
    // Appends the day's opening lines to a fresh thread.
    virtual void addOpeners(Chat::Thread &thread) { Q_UNUSED(thread) }
};

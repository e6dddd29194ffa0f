#pragma once

#include "ChatError.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// The server's answer to one chat exchange ("api/mirror/chat"), read from its body. Any bytes read: a body that is
// no JSON object reads as an answer without a reply. Members of the wrong type count as absent.
struct ChatReply
{
    std::optional<QString> reply;      // the companion's words; only with "ok": true
    std::optional<QString> specialist; // the label of the specialist who answered
    std::optional<QString> support;    // the support kind the conversation needs, when it is one the app knows
    QString code;                      // the server's code for a refusal ("auth_required", "monthly_cap"); or empty
    std::optional<QString> error;      // the server's own words for a failure

    static ChatReply parse(QByteArrayView body);

    // Why this answer, with its status (none when no answer arrived) and whether the exchange ran out of time, gave
    // no reply. Only meaningful when reply is none.
    Chat::Error failure(std::optional<int> status, bool timedOut) const;

    bool operator==(const ChatReply &other) const = default;
};

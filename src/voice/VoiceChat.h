#pragma once

#include "ChatError.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// What a spoken conversation needs from the conversation store: send one utterance as an ordinary chat
// request without the Council, read the store's error, and have the current thread summarised.
class VoiceChat
{
public:
    virtual ~VoiceChat() = default;

    // Records the utterance and the reply in the current thread and yields the reply text; nothing when the
    // request failed or was refused before it went out.
    virtual QCoro::Task<std::optional<QString>> send(QString text) = 0;
    // The store's error of the last failed request, if it holds one.
    virtual std::optional<Chat::Error> error() const = 0;
    // Starts a fresh conversation thread (an empty current one may be reused).
    virtual void startThread() = 0;
    // Cancels the pending delayed memory request, then asks for a memory note of the current thread.
    virtual void summariseCurrentThread() = 0;
};

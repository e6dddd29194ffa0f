#pragma once

#include "VoiceChat.h"

class ChatStore;

// Voice mode's conversation over the app's chat store: each spoken turn goes out as a chat request in the
// current thread.
class ChatStoreVoiceChat : public VoiceChat
{
public:
    explicit ChatStoreVoiceChat(ChatStore &store);

    QCoro::Task<std::optional<QString>> send(QString text) override;
    std::optional<QString> error() const override;
    void startThread() override;
    void summariseCurrentThread() override;

private:
    ChatStore &m_store;
};

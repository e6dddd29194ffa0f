#pragma once

#include "VoiceChat.h"

class ChatStore;
class ChatSummariser;

// Voice mode's conversation over the app's chat store: each spoken turn goes out as a chat request in the
// current thread.
class ChatStoreVoiceChat : public VoiceChat
{
public:
    ChatStoreVoiceChat(ChatStore &store, ChatSummariser &summariser);

    QCoro::Task<std::optional<QString>> send(QString text) override;
    std::optional<Chat::Error> error() const override;
    void startThread() override;
    void summariseCurrentThread() override;

private:
    ChatStore &m_store;
    ChatSummariser &m_summariser;
};

#include "ChatStoreVoiceChat.h"

#include "ChatStore.h"
#include "ChatSummariser.h"

ChatStoreVoiceChat::ChatStoreVoiceChat(ChatStore &store, ChatSummariser &summariser)
    : m_store(store)
    , m_summariser(summariser)
{}

// A spoken turn is an ordinary chat request, without the Council.
QCoro::Task<std::optional<QString>> ChatStoreVoiceChat::send(QString text)
{
    co_return co_await m_store.send(text, false);
}

std::optional<Chat::Error> ChatStoreVoiceChat::error() const
{
    return m_store.error();
}

void ChatStoreVoiceChat::startThread()
{
    m_store.newThread();
}

// The pending delayed note is cancelled first, so the thread is summarised once, now.
void ChatStoreVoiceChat::summariseCurrentThread()
{
    m_summariser.rememberCurrent();
}

#include "ChatStoreVoiceChat.h"

#include "ChatStore.h"

ChatStoreVoiceChat::ChatStoreVoiceChat(ChatStore &store)
    : m_store(store)
{}

// A spoken turn is an ordinary chat request, without the Council.
QCoro::Task<std::optional<QString>> ChatStoreVoiceChat::send(QString text)
{
    co_return co_await m_store.send(text, false);
}

std::optional<QString> ChatStoreVoiceChat::error() const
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
    if (m_store.hasRememberTask())
        m_store.cancelRememberTask();
    if (const std::optional<QString> id = m_store.currentID())
        m_store.remember(*id);
}

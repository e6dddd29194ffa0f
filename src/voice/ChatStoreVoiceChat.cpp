#include "ChatStoreVoiceChat.h"

#include "ChatStore.h"

ChatStoreVoiceChat::ChatStoreVoiceChat(ChatStore &store)
    : m_store(store)
{}

QCoro::Task<std::optional<QString>> ChatStoreVoiceChat::send(QString text)
{
    Q_UNUSED(text)
    co_return std::nullopt;
}

std::optional<QString> ChatStoreVoiceChat::error() const
{
    return std::nullopt;
}

void ChatStoreVoiceChat::startThread() {}

// The pending delayed note is cancelled first, so the thread is summarised once, now.
void ChatStoreVoiceChat::summariseCurrentThread()
{
    if (m_store.hasRememberTask())
        m_store.cancelRememberTask();
    if (const std::optional<QString> id = m_store.currentID())
        m_store.remember(*id);
}

/*
 * Passes calls through to a ChatStore, which must outlive this object, reducing each caption to
 * its role and text, in order.
 */
#include "ChatStoreCallChat.h"

#include "ChatStore.h"

ChatStoreCallChat::ChatStoreCallChat(ChatStore &store)
    : m_store(store)
{}

QJsonArray ChatStoreCallChat::callLeads()
{
    return m_store.callLeads();
}

void ChatStoreCallChat::recordCall(const QList<CallCaption> &captions, int seconds)
{
    QList<ChatStore::CallLine> lines;
    lines.reserve(captions.size());
    for (const CallCaption &caption : captions)
        lines.append({caption.role, caption.text});
    m_store.recordCall(lines, seconds);
}

#pragma once

#include "CallChat.h"

class ChatStore;

// A call's side of the app's conversation store.
class ChatStoreCallChat : public CallChat
{
public:
    explicit ChatStoreCallChat(ChatStore &store);

    QJsonArray callLeads() override;
    void recordCall(const QList<CallCaption> &captions, int seconds) override;

private:
    ChatStore &m_store;
};

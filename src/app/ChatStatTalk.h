#pragma once

#include "StatTalk.h"

class ChatStore;

// The stat sheet's talk button, answered by the conversation store: a new conversation seeded with the stat's title
// and facts, on the chat page.
class ChatStatTalk : public StatTalk
{
public:
    explicit ChatStatTalk(ChatStore &chat)
        : m_chat(chat)
    {}

    void talkThrough(const StatHandOver &handOver) override;

private:
    ChatStore &m_chat;
};

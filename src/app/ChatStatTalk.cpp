/*
 * Repacks a stat's hand-over as a chat focus and passes it on.
 */
#include "ChatStatTalk.h"

#include "ChatStore.h"

void ChatStatTalk::talkThrough(const StatHandOver &handOver)
{
    m_chat.talkItThrough(Chat::Focus{handOver.title, handOver.facts, QString()});
}

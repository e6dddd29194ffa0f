#pragma once

#include "CallCaption.h"

#include <QJsonArray>
#include <QList>

// What a call needs of the conversation store: the context lines sent when a call opens, and the record
// of a finished call in the conversation.
class CallChat
{
public:
    virtual ~CallChat() = default;

    // Objects with string members "role" and "content", oldest first.
    virtual QJsonArray callLeads() = 0;
    // Files the captions of a call that went live, under a heading with its length.
    virtual void recordCall(const QList<CallCaption> &captions, int seconds) = 0;
};

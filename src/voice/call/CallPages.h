#pragma once

#include <memory>

class CallPage;

// Makes the page of each call. A maker whose web engine cannot run here makes none.
class CallPages
{
public:
    virtual ~CallPages() = default;

    // A fresh page, not yet loaded (it may be readied already); none when no page can run on this computer.
    virtual std::unique_ptr<CallPage> make() = 0;
    // The user showed the intent to call: the next page may be readied ahead of make(), so the call need not
    // wait for its start. A readied page that is not used soon is let go again.
    virtual void prepare() {}
};

#pragma once

#include <memory>

class CallPage;

// Makes the page of each call. A maker whose web engine cannot run here makes none.
class CallPages
{
public:
    virtual ~CallPages() = default;

    // A fresh page, not yet loaded; none when no page can run on this computer.
    virtual std::unique_ptr<CallPage> make() = 0;
};

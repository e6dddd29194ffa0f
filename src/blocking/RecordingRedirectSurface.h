#pragma once

#include "RedirectSurface.h"

// A surface for tests that shows nothing: it counts what it was asked to do and can play a machine without a
// screen.
class RecordingRedirectSurface : public RedirectSurface
{
public:
    bool show(RedirectFlow &flow) override
    {
        ++shows;
        shown = &flow;
        return canShow;
    }
    void close() override { ++closes; }

    bool canShow = true;
    int shows = 0;
    int closes = 0;
    RedirectFlow *shown = nullptr;
};

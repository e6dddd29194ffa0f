#pragma once

#include "WindowList.h"

// A window list a test fills by hand.
class FakeWindowList : public WindowList
{
public:
    QList<Window> stacking() const override
    {
        ++reads;
        return windows;
    }

    QList<Window> windows;
    mutable int reads = 0;
};

#pragma once

#include "FrontWindow.h"

// A front window set by the test.
class FakeFrontWindow : public FrontWindow
{
public:
    std::optional<Info> current() override
    {
        ++reads;
        return info;
    }

    std::optional<Info> info;
    int reads = 0;
};

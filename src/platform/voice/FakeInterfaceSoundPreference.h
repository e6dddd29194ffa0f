#pragma once

#include "InterfaceSoundPreference.h"

// An interface-sound preference a test sets by hand.
class FakeInterfaceSoundPreference : public InterfaceSoundPreference
{
    Q_OBJECT

public:
    using InterfaceSoundPreference::InterfaceSoundPreference;

    bool allowed() const override { return on; }

    bool on = true;
};

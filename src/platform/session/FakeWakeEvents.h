#pragma once

#include "WakeEvents.h"

// Wake events on demand.
class FakeWakeEvents : public WakeEvents
{
    Q_OBJECT

public:
    using WakeEvents::WakeEvents;

    void wake() { Q_EMIT woke(); }
};

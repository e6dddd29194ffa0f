#pragma once

// Whether the user lets personal content go to the AI service. Clients below the privacy subsystem ask
// through this; the privacy subsystem's AIConsent answers it (asking once, then from the stored answer).
class SharingConsent
{
public:
    virtual ~SharingConsent() = default;
    // True when sending is allowed; may ask the user once.
    virtual bool ensure() = 0;
};

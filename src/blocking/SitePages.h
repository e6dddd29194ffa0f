#pragma once

// The browser half of the blocker: looks at the page in front and sends a blocked one away. The blocker's
// activation handler and page poll call it; without one installed, no page is looked at.
class SitePages
{
public:
    virtual ~SitePages() = default;

    virtual void enforceSite() = 0;
};

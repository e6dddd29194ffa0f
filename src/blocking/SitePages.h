#pragma once

#include <QString>

#include <optional>

// The browser half of the blocker: looks at the page in front and sends a blocked one away. The blocker's
// activation handler and page poll call it; without one installed, no page is looked at.
class SitePages
{
public:
    virtual ~SitePages() = default;

    virtual void enforceSite() = 0;
    // The address of the page the browser in front shows, read at once (the block hot key must know before it
    // returns); none when no browser is in front or its page cannot be read.
    virtual std::optional<QString> frontPage() = 0;
};

#pragma once

class RedirectFlow;

// Where the redirect flow is shown: the full-screen panel in the application, nothing or a recorder in tests.
class RedirectSurface
{
public:
    virtual ~RedirectSurface() = default;

    // Puts the flow's view up over everything on the screen under the pointer, taking the keyboard; false when
    // nothing could be shown (no screen). The surface may take the flow over, to outlive its view.
    virtual bool show(RedirectFlow &flow) = 0;
    // Takes the view down; nothing happens when none is up.
    virtual void close() = 0;
};

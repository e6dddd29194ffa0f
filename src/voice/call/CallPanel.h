#pragma once

// The floating window that shows the call. Made on first show, then kept and reused for every call.
class CallPanel
{
public:
    virtual ~CallPanel() = default;

    // Whether the window has been made.
    virtual bool exists() const = 0;
    // Makes the window when needed and brings it to the front without taking the keyboard focus.
    virtual void show() = 0;
    // Glides the window to its small bar form or back to its full form, keeping its top-left corner.
    virtual void glide(bool tucked) = 0;
    // Takes the window off the screen; it stays made.
    virtual void hide() = 0;
};

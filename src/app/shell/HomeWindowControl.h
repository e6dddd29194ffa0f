#pragma once

#include <functional>

// What the delegate asks of the home window: show it, switch immersive mode, hear when it closes.
class HomeWindowControl
{
public:
    virtual ~HomeWindowControl() = default;
    // Creates the window on first use, then brings it to the front with the keyboard.
    virtual void show() = 0;
    virtual void toggleImmersive() = 0;
    virtual void setOnClose(std::function<void()> onClose) = 0;
};

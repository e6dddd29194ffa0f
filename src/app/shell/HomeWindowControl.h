#pragma once

// What the delegate asks of the home window: show it and switch immersive mode.
class HomeWindowControl
{
public:
    virtual ~HomeWindowControl() = default;
    // Creates the window on first use, then brings it to the front with the keyboard.
    virtual void show() = 0;
    virtual void toggleImmersive() = 0;
};

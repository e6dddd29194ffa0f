#pragma once

#include "FrontWindow.h"

#include <QByteArray>
#include <QProcessEnvironment>

#include <memory>

// The active window of an X11 display: _NET_ACTIVE_WINDOW on the root window, the window's
// _NET_WM_NAME (or WM_NAME) as its title and the class part of WM_CLASS as the application's name.
// Reads on the calling thread over a connection of its own.
class X11FrontWindow : public FrontWindow
{
public:
    // Connects to the display (DISPLAY when empty); isAvailable() is false when that fails.
    explicit X11FrontWindow(const QByteArray &display = {});
    ~X11FrontWindow() override;

    // The front window this session can read: X11 here; one that never knows under Wayland or without
    // a display (an X11 client there only sees the other X11 clients, not the window in front).
    static std::unique_ptr<FrontWindow>
    forSession(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    bool isAvailable() const;
    std::optional<Info> current() override;
    // What a given window says about itself; none when there is no such window.
    std::optional<Info> describe(quint32 window);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

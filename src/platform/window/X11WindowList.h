#pragma once

#include "WindowList.h"

#include <QByteArray>

#include <memory>

// The window list from EWMH's _NET_CLIENT_LIST_STACKING on the X11 display, with each window's frame in root
// coordinates, its _NET_WM_WINDOW_TYPE, _NET_WM_PID and whether _NET_WM_STATE says it is hidden. Connects on
// first use; without a display (or under Wayland) the list is empty.
class X11WindowList : public WindowList
{
public:
    // The display name as in $DISPLAY; empty takes the environment's.
    explicit X11WindowList(QByteArray display = {});
    ~X11WindowList() override;

    QList<Window> stacking() const override;

private:
    struct Connection;
    QByteArray m_display;
    mutable std::unique_ptr<Connection> m_connection;
};

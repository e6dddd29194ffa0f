#pragma once

#include <QWindow>

// What panels over other applications need from an X11 session: whether a compositing manager runs (the owner of
// the _NET_WM_CM_S<screen> selection; without one, see-through windows paint black) and the hints that put a
// panel on every desktop and keep it out of the taskbar and pager. Outside X11 both do nothing.
namespace X11Overlay {

bool compositorRunning();
// Call before the window is first shown.
void markAsPanel(QWindow &window);

} // namespace X11Overlay

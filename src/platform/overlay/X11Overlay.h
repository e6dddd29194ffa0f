#pragma once

#include <QRect>
#include <QRectF>
#include <QWindow>

// What panels over other applications need from an X11 session: whether a compositing manager runs (the owner of
// the _NET_WM_CM_S<screen> selection; without one, see-through windows paint black), the hints that put a panel on
// every desktop and keep it out of the taskbar and pager, and rectangles X can carry. Outside X11 the first two do
// nothing.
namespace X11Overlay {

bool compositorRunning();
// Call before the window is first shown.
void markAsPanel(QWindow &window);

// X carries window positions and the rectangles of a window's shape as 16-bit numbers; beyond them they wrap around.
inline constexpr QRect coordinateRange{-32768, -32768, 65536, 65536};
// The whole pixels covering a rectangle, cut to `within` and to X's range: what a window's frame or shape may hold.
// Empty when nothing of it lies there or one of its numbers is not finite. Nothing overflows on the way.
QRect clipped(const QRectF &rect, const QRect &within = coordinateRange);

} // namespace X11Overlay

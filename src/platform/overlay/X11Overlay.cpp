/*
 * Talks to the X server directly through short-lived xcb connections, separate from the one Qt
 * holds. Each function that needs the server opens a connection, does its requests and closes it
 * on return, so no state is shared between calls. The rectangle clipping is pure arithmetic and
 * works without a display.
 */
#include "X11Overlay.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// Owns one connection for the length of a scope. A null raw means there is no usable X session,
// and callers must check it before calling atom().
struct Connection
{
    xcb_connection_t *raw = nullptr;
    int screen = 0;
    Connection()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        raw = xcb_connect(nullptr, &screen);
        // xcb_connect returns an object even on failure, and that object still has to be released
        // with xcb_disconnect.
        if (xcb_connection_has_error(raw)) {
            xcb_disconnect(raw);
            raw = nullptr;
        }
    }
    ~Connection()
    {
        if (raw)
            xcb_disconnect(raw);
    }
    xcb_atom_t atom(const QByteArray &name) const
    {
        // The zero asks the server to create the atom if it doesn't exist yet, so NONE comes back
        // only when the request fails. Replies are allocated with malloc, hence std::free as the
        // deleter.
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(raw, xcb_intern_atom(raw, 0, uint16_t(name.size()), name.constData()), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
};

} // namespace

namespace X11Overlay {

bool compositorRunning()
{
    const Connection connection;
    if (!connection.raw)
        return false;
    // The selection is per screen: screen 0 gives "_NET_WM_CM_S0".
    const xcb_atom_t selection = connection.atom("_NET_WM_CM_S" + QByteArray::number(connection.screen));
    if (selection == XCB_ATOM_NONE)
        return false;
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection.raw, xcb_get_selection_owner(connection.raw, selection), nullptr),
        &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

void markAsPanel(QWindow &window)
{
    const Connection connection;
    if (!connection.raw)
        return;
    // winId() creates the native window if there is none yet, which gives the properties something
    // to attach to before the first show.
    const xcb_window_t id = xcb_window_t(window.winId());
    // Every desktop.
    const uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(connection.raw, XCB_PROP_MODE_REPLACE, id, connection.atom("_NET_WM_DESKTOP"),
                        XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    // Sticky, above, out of the taskbar and pager; the window manager reads these when it maps the window.
    const xcb_atom_t states[] = {connection.atom("_NET_WM_STATE_STICKY"), connection.atom("_NET_WM_STATE_ABOVE"),
                                 connection.atom("_NET_WM_STATE_SKIP_TASKBAR"),
                                 connection.atom("_NET_WM_STATE_SKIP_PAGER")};
    // Appending keeps states already in the property, whereas the desktop number above replaces
    // the old one.
    xcb_change_property(connection.raw, XCB_PROP_MODE_APPEND, id, connection.atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        4, states);
    // xcb buffers requests, and closing the connection doesn't send them, so without this flush
    // the last change could be lost.
    xcb_flush(connection.raw);
}

QRect clipped(const QRectF &rect, const QRect &within)
{
    const QRect limit = within.intersected(coordinateRange);
    if (limit.isEmpty() || !std::isfinite(rect.x()) || !std::isfinite(rect.y()) || !std::isfinite(rect.width()) ||
        !std::isfinite(rect.height()))
        return {};
    // Cut while still in floating point; only numbers inside the limit become whole numbers.
    const QRectF box = rect.normalized();
    const double left = std::max(box.x(), double(limit.x()));
    const double top = std::max(box.y(), double(limit.y()));
    // The right edge is x plus width because QRect::right() is one less than that.
    const double right = std::min(box.x() + box.width(), double(limit.x()) + limit.width());
    const double bottom = std::min(box.y() + box.height(), double(limit.y()) + limit.height());
    // Rectangles with no area, and those that only touch the limit's edge, end here.
    if (!(left < right && top < bottom))
        return {};
    // Rounds outwards, then subtracts one because QRect's corner points are inclusive. With x 10.2
    // and width 20.5 the edges are 10.2 and 30.7, giving pixels 10 to 30, a width of 21.
    return QRect(QPoint(int(std::floor(left)), int(std::floor(top))),
                 QPoint(int(std::ceil(right)) - 1, int(std::ceil(bottom)) - 1));
}

} // namespace X11Overlay

/*
 * Lists the top-level windows with their frame, type, process id and hidden state, asking the X
 * server afresh on each call. stacking() connects when it has no connection and keeps it, with the
 * root window and atoms, in m_connection, which is mutable because the method is const. The ids
 * come from the window manager's stacking list or, when that is empty, from the root's children,
 * and each id is then queried in turn. The order of the ids is kept in the result, which makes it
 * bottom to top.
 */
#include "X11WindowList.h"

#include "X11Properties.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The limit counts 32-bit units, so it allows 65536 window ids. A longer list would lose its end,
// which in stacking order is the topmost windows.
constexpr uint32_t maxWords = 65536;

// The 32-bit values of a property; none when the window or the property is missing.
QList<uint32_t> readWords(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    return X11Properties::read(connection, window, property, maxWords).words();
}

} // namespace

struct X11WindowList::Connection
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t stacking = XCB_ATOM_NONE;
    xcb_atom_t windowType = XCB_ATOM_NONE;
    xcb_atom_t dock = XCB_ATOM_NONE;
    xcb_atom_t desktop = XCB_ATOM_NONE;
    xcb_atom_t normal = XCB_ATOM_NONE;
    xcb_atom_t pid = XCB_ATOM_NONE;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t hidden = XCB_ATOM_NONE;

    // Also runs for a connection given up halfway through the setup in stacking(), including one
    // that xcb_connect() returned in an error state.
    ~Connection()
    {
        if (connection)
            xcb_disconnect(connection);
    }
};

X11WindowList::X11WindowList(QByteArray display)
    : m_display(std::move(display))
{}

X11WindowList::~X11WindowList() = default;

QList<WindowList::Window> X11WindowList::stacking() const
{
    if (!m_connection) {
        if (m_display.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
            return {};
        // Filled in as a local and moved to m_connection only once root and atoms are set, so an
        // early return frees it and the next call starts over.
        auto made = std::make_unique<Connection>();
        int screenNumber = 0;
        made->connection = xcb_connect(m_display.isEmpty() ? nullptr : m_display.constData(), &screenNumber);
        if (xcb_connection_has_error(made->connection))
            return {}; // tried again on the next read
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(made->connection));
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        if (!screens.rem)
            return {};
        made->root = screens.data->root;
        xcb_connection_t *c = made->connection;
        made->stacking = X11Properties::atom(c, "_NET_CLIENT_LIST_STACKING");
        made->windowType = X11Properties::atom(c, "_NET_WM_WINDOW_TYPE");
        made->dock = X11Properties::atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
        made->desktop = X11Properties::atom(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
        made->normal = X11Properties::atom(c, "_NET_WM_WINDOW_TYPE_NORMAL");
        made->pid = X11Properties::atom(c, "_NET_WM_PID");
        made->state = X11Properties::atom(c, "_NET_WM_STATE");
        made->hidden = X11Properties::atom(c, "_NET_WM_STATE_HIDDEN");
        m_connection = std::move(made);
    }
    Connection &x = *m_connection;
    if (xcb_connection_has_error(x.connection)) {
        m_connection.reset(); // the server went away: connect afresh next time
        return {};
    }

    QList<uint32_t> ids = readWords(x.connection, x.root, x.stacking);
    // Remembered because the two sources need different filtering below. A window manager that
    // publishes an empty list is treated like none at all.
    const bool managed = !ids.isEmpty();
    if (!managed) {
        // No EWMH window manager: the root's mapped children, bottom to top, are the windows.
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(x.connection, xcb_query_tree(x.connection, x.root), nullptr);
        if (!tree)
            return {};
        // The children lie inside the reply's own memory, so the ids are copied before the reply
        // is freed.
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            ids.append(children[i]);
        std::free(tree);
    }

    QList<Window> windows;
    for (const uint32_t id : ids) {
        xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(x.connection, xcb_get_geometry(x.connection, id), nullptr);
        if (!geometry)
            continue; // gone meanwhile
        // A geometry's x and y are relative to the parent, which may be a window manager's frame.
        // Translating the window's own 0,0 gives root coordinates: at 4,24 inside a borderless
        // frame at 100,100 it yields 104,124. Without a reply the parent-relative position is
        // used.
        xcb_translate_coordinates_reply_t *origin = xcb_translate_coordinates_reply(
            x.connection, xcb_translate_coordinates(x.connection, id, x.root, 0, 0), nullptr);
        Window window;
        window.frame = QRect(origin ? origin->dst_x : geometry->x, origin ? origin->dst_y : geometry->y,
                             geometry->width, geometry->height);
        std::free(origin);
        std::free(geometry);

        // The root's children include unmapped windows, which are left out here. Windows from the
        // manager's list skip this test, so a minimised one stays in the result and is marked
        // hidden.
        if (!managed) {
            xcb_get_window_attributes_reply_t *attributes =
                xcb_get_window_attributes_reply(x.connection, xcb_get_window_attributes(x.connection, id), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (!viewable)
                continue;
        }
        const QList<uint32_t> types = readWords(x.connection, id, x.windowType);
        if (!types.isEmpty()) {
            // A window may list several types in order of preference, and only the first counts.
            // One that is none of the three known types becomes Other, while a window that states
            // no type keeps the default Normal.
            const uint32_t type = types.first();
            window.type = type == x.dock      ? Type::Dock
                          : type == x.desktop ? Type::Desktop
                          : type == x.normal  ? Type::Normal
                                              : Type::Other;
        }
        const QList<uint32_t> pid = readWords(x.connection, id, x.pid);
        if (!pid.isEmpty())
            window.pid = pid.first();
        // The state is a set of atoms in no fixed order, so the whole list is searched.
        window.hidden = readWords(x.connection, id, x.state).contains(x.hidden);
        windows.append(window);
    }
    return windows;
}

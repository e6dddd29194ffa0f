#include "X11FrontWindow.h"

#include "X11Properties.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

struct X11FrontWindow::Private
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    xcb_atom_t wmName = XCB_ATOM_NONE;
    xcb_atom_t utf8String = XCB_ATOM_NONE;
};

X11FrontWindow::X11FrontWindow(const QByteArray &display)
    : d(std::make_unique<Private>())
{
    int screenNumber = 0;
    // xcb_connect() returns an object even when it fails, so the error has to be asked for
    // separately and the destructor still releases the object. A null name makes xcb take DISPLAY.
    d->connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    if (xcb_connection_has_error(d->connection))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(d->connection));
    // The iterator starts at screen 0, so ":0.1" gives screenNumber 1 and takes one step. If the
    // screens run out first, rem is 0 and root stays unset, which isAvailable() reports as false.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (screens.rem)
        d->root = screens.data->root;
    d->activeWindow = X11Properties::atom(d->connection, "_NET_ACTIVE_WINDOW");
    d->wmName = X11Properties::atom(d->connection, "_NET_WM_NAME");
    d->utf8String = X11Properties::atom(d->connection, "UTF8_STRING");
}

X11FrontWindow::~X11FrontWindow()
{
    if (d->connection)
        xcb_disconnect(d->connection);
}

std::unique_ptr<FrontWindow> X11FrontWindow::forSession(const QProcessEnvironment &environment)
{
    // Never knows the front window.
    struct Unknown : FrontWindow
    {
        std::optional<Info> current() override { return std::nullopt; }
    };
    const QString session = environment.value(QStringLiteral("XDG_SESSION_TYPE")).toLower();
    // A stated session type outranks WAYLAND_DISPLAY: "x11" with that variable set still gets the
    // X11 reader, while an empty type with it set counts as Wayland.
    const bool wayland = session == QLatin1String("wayland") ||
                         (session != QLatin1String("x11") && environment.contains(QStringLiteral("WAYLAND_DISPLAY")));
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    if (wayland || display.isEmpty())
        return std::make_unique<Unknown>();
    return std::make_unique<X11FrontWindow>(display.toLocal8Bit());
}

bool X11FrontWindow::isAvailable() const
{
    return d->connection && !xcb_connection_has_error(d->connection) && d->root != XCB_WINDOW_NONE;
}

std::optional<FrontWindow::Info> X11FrontWindow::current()
{
    if (!isAvailable())
        return std::nullopt;
    const X11Properties::Property active = X11Properties::read(d->connection, d->root, d->activeWindow);
    // A property that is not set has type XCB_ATOM_NONE and format 0, so it fails here too. The
    // size test guarantees the four bytes that memcpy() takes.
    if (active.type != XCB_ATOM_WINDOW || active.format != 32 || active.value.size() < 4)
        return std::nullopt;
    quint32 window = 0;
    std::memcpy(&window, active.value.constData(), sizeof window);
    if (window == XCB_WINDOW_NONE)
        return std::nullopt;
    return describe(window);
}

std::optional<FrontWindow::Info> X11FrontWindow::describe(quint32 window)
{
    if (!isAvailable())
        return std::nullopt;
    Info info;
    const X11Properties::Property netName = X11Properties::read(d->connection, window, d->wmName);
    if (!netName.exists)
        return std::nullopt; // no such window
    if (netName.type == d->utf8String && netName.format == 8)
        info.title = QString::fromUtf8(netName.value);
    if (info.title.isEmpty()) {
        // The older property: Latin-1 text, or UTF-8 where a client says so.
        const X11Properties::Property name = X11Properties::read(d->connection, window, XCB_ATOM_WM_NAME);
        if (name.format == 8)
            info.title = name.type == d->utf8String ? QString::fromUtf8(name.value) : QString::fromLatin1(name.value);
    }
    // WM_CLASS holds the instance name and then the class name, each ending in a zero byte.
    const X11Properties::Property wmClass = X11Properties::read(d->connection, window, XCB_ATOM_WM_CLASS);
    if (wmClass.format == 8) {
        // "Navigator\0Firefox\0" splits into "Navigator", "Firefox" and an empty part, so index 1
        // is the class. A value without any zero byte gives one part and leaves the name empty.
        const QList<QByteArray> parts = wmClass.value.split('\0');
        if (parts.size() >= 2)
            info.applicationName = QString::fromLatin1(parts.at(1));
    }
    info.title = info.title.trimmed();
    info.applicationName = info.applicationName.trimmed();
    return info;
}

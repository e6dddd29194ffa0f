#include "X11WindowSystem.h"

#include "X11Properties.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr uint32_t kIconicState = 3; // ICCCM WM_CHANGE_STATE

// The file name of the program a process runs.
QString programOfProcess(quint32 pid)
{
    if (pid == 0)
        return {};
    const QString exe = QFileInfo(u"/proc/%1/exe"_s.arg(pid)).symLinkTarget();
    if (!exe.isEmpty())
        return QFileInfo(exe).fileName();
    QFile comm(u"/proc/%1/comm"_s.arg(pid));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll()).trimmed();
    return {};
}

} // namespace

struct X11WindowSystem::Private
{
    QString ownAppID;
    QStringList entryFolders;
    QList<DesktopEntry> entries;
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    xcb_atom_t clientList = XCB_ATOM_NONE;
    xcb_atom_t wmPid = XCB_ATOM_NONE;
    xcb_atom_t windowType = XCB_ATOM_NONE;
    xcb_atom_t typeDesktop = XCB_ATOM_NONE;
    xcb_atom_t typeDock = XCB_ATOM_NONE;
    xcb_atom_t changeState = XCB_ATOM_NONE;
    xcb_atom_t wmState = XCB_ATOM_NONE;
    QSocketNotifier *notifier = nullptr;
    quint32 lastActive = 0;
    // The active window we last asked to iconify, until the active window is another one or it is seen back after
    // the window manager has acted on the request.
    quint32 hiding = 0;
    bool hidingActed = false; // its WM_STATE has changed since the request
    QHash<quint32, RunningApp> known; // by window; windows keep their app for their life
};

X11WindowSystem::X11WindowSystem(QString ownAppID, QStringList entryFolders, const QByteArray &display, QObject *parent)
    : WindowSystem(parent)
    , d(std::make_unique<Private>())
{
    d->ownAppID = std::move(ownAppID);
    d->entryFolders = std::move(entryFolders);
    int screenNumber = 0;
    d->connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    if (xcb_connection_has_error(d->connection))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(d->connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return;
    d->root = screens.data->root;
    d->activeWindow = X11Properties::atom(d->connection, "_NET_ACTIVE_WINDOW");
    d->clientList = X11Properties::atom(d->connection, "_NET_CLIENT_LIST");
    d->wmPid = X11Properties::atom(d->connection, "_NET_WM_PID");
    d->windowType = X11Properties::atom(d->connection, "_NET_WM_WINDOW_TYPE");
    d->typeDesktop = X11Properties::atom(d->connection, "_NET_WM_WINDOW_TYPE_DESKTOP");
    d->typeDock = X11Properties::atom(d->connection, "_NET_WM_WINDOW_TYPE_DOCK");
    d->changeState = X11Properties::atom(d->connection, "WM_CHANGE_STATE");
    d->wmState = X11Properties::atom(d->connection, "WM_STATE");
    d->entries = DesktopEntries::scan(d->entryFolders);

    // Property changes of the root window tell when the active window changes.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(d->connection, d->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(d->connection);
    d->notifier = new QSocketNotifier(xcb_get_file_descriptor(d->connection), QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, &X11WindowSystem::readEvents);
}

X11WindowSystem::~X11WindowSystem()
{
    delete d->notifier;
    if (d->connection)
        xcb_disconnect(d->connection);
}

std::unique_ptr<WindowSystem> X11WindowSystem::forSession(QString ownAppID, const QProcessEnvironment &environment)
{
    // Sees no windows and hides nothing.
    struct Unavailable : WindowSystem
    {
        bool isAvailable() const override { return false; }
        std::optional<RunningApp> frontmost() override { return std::nullopt; }
        QList<RunningApp> runningApps() override { return {}; }
        void hide(const QString &) override {}
    };
    const QString session = environment.value(u"XDG_SESSION_TYPE"_s).toLower();
    const bool wayland = session == u"wayland"_s || (session != u"x11"_s && environment.contains(u"WAYLAND_DISPLAY"_s));
    const QString display = environment.value(u"DISPLAY"_s);
    if (wayland || display.isEmpty())
        return std::make_unique<Unavailable>();
    return std::make_unique<X11WindowSystem>(std::move(ownAppID), DesktopEntries::defaultFolders(),
                                             display.toLocal8Bit());
}

bool X11WindowSystem::isAvailable() const
{
    return d->connection && !xcb_connection_has_error(d->connection) && d->root != XCB_WINDOW_NONE;
}

void X11WindowSystem::readEvents()
{
    // Handling an event reads replies, and xcb then queues the events that came with them without the socket
    // saying so: keep going until the queue is empty.
    for (;;) {
        bool activeChanged = false;
        bool clientsChanged = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(d->connection)) {
            if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
                const auto *change = reinterpret_cast<xcb_property_notify_event_t *>(event);
                if (change->window == d->root && change->atom == d->activeWindow)
                    activeChanged = true;
                else if (change->window == d->root && change->atom == d->clientList)
                    clientsChanged = true;
                else if (d->hiding != 0 && change->window == d->hiding && change->atom == d->wmState) {
                    d->hidingActed = true;
                    activeChanged = true;
                }
            }
            std::free(event);
        }
        if (!activeChanged && !clientsChanged)
            return;
        if (clientsChanged) {
            // Forget windows that are gone, so a reused id is looked at afresh.
            const QList<quint32> windows = clientWindows();
            d->known.removeIf([&](const auto &entry) { return !windows.contains(entry.key()); });
        }
        if (activeChanged)
            announceActive();
    }
}

void X11WindowSystem::readQueuedEventsLater()
{
    // Called after a request from outside: its replies may have brought events along.
    QMetaObject::invokeMethod(this, &X11WindowSystem::readEvents, Qt::QueuedConnection);
}

void X11WindowSystem::announceActive()
{
    // A window manager may set the same active window more than once for one activation: announce changes only.
    const quint32 window = X11Properties::read(d->connection, d->root, d->activeWindow).words().value(0);
    if (window == d->lastActive)
        return;
    if (window != d->hiding) {
        d->hiding = 0;
    } else {
        // Until the window manager has acted on the request, the hidden window still being active is the same
        // activation (a window manager may set it again meanwhile); once it has, it is new when the window is back.
        if (!d->hidingActed)
            return;
        if (X11Properties::read(d->connection, window, d->wmState).words().value(0) == kIconicState)
            return;
        d->hiding = 0;
    }
    d->lastActive = window;
    if (window == XCB_WINDOW_NONE)
        return;
    Q_EMIT activated(appOf(window));
}

QList<quint32> X11WindowSystem::clientWindows()
{
    if (!isAvailable())
        return {};
    return X11Properties::read(d->connection, d->root, d->clientList).words();
}

RunningApp X11WindowSystem::appOf(quint32 window)
{
    if (const auto it = d->known.constFind(window); it != d->known.cend())
        return *it;
    RunningApp app;
    const QList<quint32> types = X11Properties::read(d->connection, window, d->windowType).words();
    app.shell = types.contains(d->typeDesktop) || types.contains(d->typeDock);
    app.regular = !app.shell;
    const quint32 pid = X11Properties::read(d->connection, window, d->wmPid).words().value(0);
    if (pid != 0 && qint64(pid) == QCoreApplication::applicationPid()) {
        app.appID = d->ownAppID;
        app.name = QCoreApplication::applicationName();
        d->known.insert(window, app);
        return app;
    }
    // WM_CLASS holds the instance name and then the class name, each ending in a zero byte.
    const QList<QByteArray> wmClass = X11Properties::read(d->connection, window, XCB_ATOM_WM_CLASS).value.split('\0');
    const QString instance = QString::fromLocal8Bit(wmClass.value(0));
    const QString windowClass = QString::fromLocal8Bit(wmClass.value(1));
    const QString program = programOfProcess(pid);
    const DesktopEntry *entry = DesktopEntries::identify(d->entries, instance, windowClass, program);
    if (!entry) {
        // An app installed since we last looked.
        d->entries = DesktopEntries::scan(d->entryFolders);
        entry = DesktopEntries::identify(d->entries, instance, windowClass, program);
    }
    if (entry) {
        app.appID = entry->id;
        app.name = entry->name;
    }
    d->known.insert(window, app);
    return app;
}

std::optional<RunningApp> X11WindowSystem::frontmost()
{
    if (!isAvailable())
        return std::nullopt;
    const quint32 window = X11Properties::read(d->connection, d->root, d->activeWindow).words().value(0);
    if (window == XCB_WINDOW_NONE)
        return std::nullopt;
    const RunningApp app = appOf(window);
    readQueuedEventsLater();
    return app;
}

QList<RunningApp> X11WindowSystem::runningApps()
{
    QList<RunningApp> apps;
    for (const quint32 window : clientWindows()) {
        const RunningApp app = appOf(window);
        auto same = std::find_if(apps.begin(), apps.end(),
                                 [&](const RunningApp &a) { return !app.appID.isEmpty() && a.appID == app.appID; });
        if (same == apps.end()) {
            apps.append(app);
        } else {
            same->regular = same->regular || app.regular;
            same->shell = same->shell && app.shell;
        }
    }
    readQueuedEventsLater();
    return apps;
}

void X11WindowSystem::hide(const QString &appID)
{
    if (!isAvailable() || appID.isEmpty())
        return;
    for (const quint32 window : clientWindows()) {
        if (appOf(window).appID != appID)
            continue;
        // Once iconified, its coming back to the front is a new activation, even when the active window has gone
        // back to it before its leaving was read: its WM_STATE changes, watched from before the request, tell that
        // the window manager has acted.
        if (d->lastActive == window) {
            const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(d->connection, window, XCB_CW_EVENT_MASK, &mask);
            d->lastActive = XCB_WINDOW_NONE;
            d->hiding = window;
            d->hidingActed = false;
        }
        // ICCCM: ask the window manager to iconify the window.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = d->changeState;
        message.data.data32[0] = kIconicState;
        xcb_send_event(d->connection, 0, d->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
    }
    xcb_flush(d->connection);
    readQueuedEventsLater();
}

#pragma once

#include "BenchSession.h"
#include "ChildProcess.h"
#include "SqliteDefaults.h"
#include "X11Properties.h"

#include <QProcess>
#include <QSize>
#include <QStringList>

#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

// What the benches that drive the real app on an X display of their own share: keys pressed through XTEST, the
// app's windows watched as they are mapped, and the desk they start on (openbox, a window of known text under the
// pointer, the app as at login). A bench including it defines VQ_APP_BINARY and VQ_KNOWN_TEXT_WINDOW.
namespace BenchDesk {

using Steady = std::chrono::steady_clock;

constexpr auto waitLimit = std::chrono::seconds(20);

inline double msBetween(Steady::time_point from, Steady::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Waits, turning nothing, until the condition holds; false at the deadline.
inline bool waitUntil(const std::function<bool()> &condition, Steady::time_point deadline)
{
    while (!condition()) {
        if (Steady::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Sharing was agreed to earlier and answers are not spoken: what the benches ask goes straight to the server.
inline void agreeToSharingQuietly(const TempHome &home)
{
    SqliteDefaults defaults(home.paths().settingsDatabase());
    defaults.setBoolean(QStringLiteral("aiSharingConsentV2"), true);
    defaults.setBoolean(QStringLiteral("aiSharingConsentV2Asked"), true);
    defaults.setBoolean(QStringLiteral("voiceOn"), false);
}

// Says what failed with the end of the app's log; the bench's exit status.
inline int fail(const char *what, const TempHome &home)
{
    const QStringList log = home.logText().split(QLatin1Char('\n'));
    std::fprintf(stderr, "%s\n--- log tail:\n%s\n", what,
                 qPrintable(log.mid(std::max<qsizetype>(0, log.size() - 20)).join(QLatin1Char('\n'))));
    return 1;
}

// The display as the bench drives and sees it: keys pressed through XTEST, and the mapping and unmapping of the
// application's windows, wherever the window manager puts them.
class Display
{
public:
    explicit Display(const QByteArray &display)
    {
        m_connection = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        m_root = xcb_setup_roots_iterator(setup).data->root;
        m_pid = atom("_NET_WM_PID");
        m_name = atom("_NET_WM_NAME");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        readKeyboard(setup);
        xcb_flush(m_connection);
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    // Whether the keys control, alt and escape and the given one can be pressed.
    bool isValid(xcb_keysym_t key) const
    {
        return m_root != XCB_WINDOW_NONE && m_control && m_alt && m_escape && codeOf(key);
    }

    // Every window of the process from now on reports its own mapping and unmapping.
    void follow(qint64 pid)
    {
        m_appPid = quint32(pid);
        listenBelow(m_root, 0);
        xcb_flush(m_connection);
    }

    // Control, alt and the key tapped: pressed and let go at once. Returns when the press left for the server.
    Steady::time_point tapWithControlAlt(xcb_keysym_t symbol)
    {
        drain();
        const xcb_keycode_t code = codeOf(symbol);
        key(m_control, true);
        key(m_alt, true);
        key(code, true);
        const auto pressed = Steady::now();
        xcb_flush(m_connection);
        key(code, false);
        key(m_alt, false);
        key(m_control, false);
        xcb_flush(m_connection);
        return pressed;
    }
    void tapEscape() { tap(0xff1b); }
    // The key alone, pressed and let go.
    void tap(xcb_keysym_t symbol)
    {
        const xcb_keycode_t code = codeOf(symbol);
        key(code, true);
        key(code, false);
        xcb_flush(m_connection);
    }

    // When a window of the application whose title begins with the prefix was mapped, once it is.
    std::optional<Steady::time_point> waitForMapped(const QByteArray &prefix, Steady::time_point deadline)
    {
        std::optional<Steady::time_point> seen;
        waitEvents(deadline, [&](xcb_generic_event_t *event, Steady::time_point now) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                return false;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            if (!isOurs(window) || !text(window, m_name).startsWith(prefix))
                return false;
            seen = now;
            return true;
        });
        return seen;
    }

    // The window manager has announced itself: a window mapped from now on is managed at once.
    bool windowManagerRuns()
    {
        return !X11Properties::read(m_connection, m_root, atom("_NET_SUPPORTING_WM_CHECK"), 1).words().isEmpty();
    }

    // Whether any window of the application whose title begins with one of the prefixes is viewable.
    bool anyViewable(const QList<QByteArray> &prefixes)
    {
        drain();
        return viewableBelow(m_root, 0, prefixes);
    }

private:
    xcb_atom_t atom(const char *name) { return X11Properties::atom(m_connection, name); }
    bool isOurs(xcb_window_t window)
    {
        const quint32 value = X11Properties::read(m_connection, window, m_pid, 1).words().value(0);
        return value != 0 && value == m_appPid;
    }
    QByteArray text(xcb_window_t window, xcb_atom_t name)
    {
        const X11Properties::Property property = X11Properties::read(m_connection, window, name, 64);
        return property.format == 8 ? property.value : QByteArray();
    }
    std::vector<xcb_window_t> children(xcb_window_t parent)
    {
        std::vector<xcb_window_t> found;
        auto *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr);
        if (tree) {
            const xcb_window_t *list = xcb_query_tree_children(tree);
            found.assign(list, list + xcb_query_tree_children_length(tree));
        }
        std::free(tree);
        return found;
    }
    // The root's children and the window manager's frames' clients.
    void listenBelow(xcb_window_t parent, int depth)
    {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        for (const xcb_window_t window : children(parent)) {
            if (isOurs(window))
                xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
            if (depth < 2)
                listenBelow(window, depth + 1);
        }
    }
    bool viewableBelow(xcb_window_t parent, int depth, const QList<QByteArray> &prefixes)
    {
        for (const xcb_window_t window : children(parent)) {
            if (isOurs(window)) {
                auto *attributes = xcb_get_window_attributes_reply(
                    m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
                const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
                std::free(attributes);
                const QByteArray title = text(window, m_name);
                if (viewable && std::any_of(prefixes.begin(), prefixes.end(),
                                            [&](const QByteArray &prefix) { return title.startsWith(prefix); }))
                    return true;
            }
            if (depth < 2 && viewableBelow(window, depth + 1, prefixes))
                return true;
        }
        return false;
    }
    // Reads events until the handler says done or the deadline passes; a window created meanwhile is followed too.
    void waitEvents(Steady::time_point deadline,
                    const std::function<bool(xcb_generic_event_t *, Steady::time_point)> &done)
    {
        while (Steady::now() < deadline) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
            if (!event) {
                if (xcb_connection_has_error(m_connection))
                    return;
                pollfd readable{xcb_get_file_descriptor(m_connection), POLLIN, 0};
                ::poll(&readable, 1, 20);
                continue;
            }
            const auto now = Steady::now();
            if ((event->response_type & 0x7f) == XCB_CREATE_NOTIFY) {
                const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(m_connection, reinterpret_cast<xcb_create_notify_event_t *>(event)->window,
                                             XCB_CW_EVENT_MASK, &mask);
                xcb_flush(m_connection);
            }
            const bool finished = done(event, now);
            std::free(event);
            if (finished)
                return;
        }
    }
    void drain()
    {
        waitEvents(Steady::now(), [](xcb_generic_event_t *, Steady::time_point) { return false; });
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_CREATE_NOTIFY) {
                const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(m_connection, reinterpret_cast<xcb_create_notify_event_t *>(event)->window,
                                             XCB_CW_EVENT_MASK, &mask);
            }
            std::free(event);
        }
        xcb_flush(m_connection);
    }
    void key(xcb_keycode_t code, bool down)
    {
        xcb_test_fake_input(m_connection, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0,
                            0, 0);
    }
    // The keyboard's mapping, kept: a key symbol's code is looked up when it is pressed.
    void readKeyboard(const xcb_setup_t *setup)
    {
        m_firstCode = setup->min_keycode;
        const uint8_t count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
        auto *mapping = xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, m_firstCode, count), nullptr);
        if (!mapping)
            return;
        const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping);
        m_perCode = mapping->keysyms_per_keycode;
        m_symbols.assign(symbols, symbols + xcb_get_keyboard_mapping_keysyms_length(mapping));
        std::free(mapping);
        m_control = codeOf(0xffe3); // Control_L
        m_alt = codeOf(0xffe9);     // Alt_L
        m_escape = codeOf(0xff1b);
    }
    xcb_keycode_t codeOf(xcb_keysym_t wanted) const
    {
        for (size_t index = 0; m_perCode > 0 && index < m_symbols.size(); index += size_t(m_perCode)) {
            if (m_symbols[index] == wanted)
                return xcb_keycode_t(m_firstCode + index / size_t(m_perCode));
        }
        return 0;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_pid = XCB_ATOM_NONE;
    xcb_atom_t m_name = XCB_ATOM_NONE;
    quint32 m_appPid = 0;
    std::vector<xcb_keysym_t> m_symbols;
    xcb_keycode_t m_firstCode = 0;
    int m_perCode = 0;
    xcb_keycode_t m_control = 0;
    xcb_keycode_t m_alt = 0;
    xcb_keycode_t m_escape = 0;
};

// What a bench is told: [RUNS] [--wait-ms N] [--app PATH], the runs after the first one, how long after the launch
// the first starts (default 2000 ms), and which build of the app it measures (another one, for a before and after).
struct Options
{
    int runs;
    int waitMs = 2000;
    QString app = QStringLiteral(VQ_APP_BINARY);

    static Options read(int argc, char **argv, int runs)
    {
        Options options{runs};
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--wait-ms") == 0 && i + 1 < argc)
                options.waitMs = std::max(0, std::atoi(argv[++i]));
            else if (std::strcmp(argv[i], "--app") == 0 && i + 1 < argc)
                options.app = QString::fromLocal8Bit(argv[++i]);
            else
                options.runs = std::max(1, std::atoi(argv[i]));
        }
        return options;
    }
};

// The desk a bench drives: a 1600x1000 X display and a session bus of its own, openbox, a window of known text under
// the pointer at (600, 340), and the app started as at login in the temporary home, AI sharing agreed to and voice
// off.
struct Desk
{
    BenchSession session;
    QProcess windowManager;
    QProcess knownText;
    QProcess app;
    std::optional<Display> screen;

    Desk()
    {
        for (QProcess *process : {&windowManager, &knownText, &app})
            ChildProcess::endsWithTest(*process);
    }
    Desk(const Desk &) = delete;
    Desk &operator=(const Desk &) = delete;
    ~Desk()
    {
        for (QProcess *process : {&app, &knownText, &windowManager, &session.xvfb})
            ChildProcess::stop(*process);
    }

    const TempHome &home() const { return session.home; }

    // The desk and the app with the maker's server at the address, with control, alt, escape and the key drivable;
    // the app's windows are followed from the time the options give after its launch. What failed, or nothing.
    std::optional<QString> open(const Options &options, xcb_keysym_t key, const QString &server)
    {
        if (const std::optional<QString> problem = start(key))
            return problem;
        return launch(options, server);
    }

private:
    std::optional<QString> start(xcb_keysym_t key)
    {
        if (const std::optional<QString> missing =
                ChildProcess::missingProgram({"Xvfb", "openbox", "dbus-daemon", "xdotool"}))
            return missing;
        if (const std::optional<QString> problem = session.start(QSize(1600, 1000)))
            return problem;
        agreeToSharingQuietly(session.home);
        screen.emplace(session.display.toLocal8Bit());
        if (!screen->isValid(key))
            return QStringLiteral("cannot drive the display (XTEST and the keys control, alt, escape and the bench's)");
        const QProcessEnvironment &environment = session.environment;
        windowManager.setProcessEnvironment(environment);
        windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        // A window mapped while the window manager starts may never be shown.
        if (!waitUntil([&] { return screen->windowManagerRuns(); }, Steady::now() + waitLimit))
            return QStringLiteral("openbox did not start");
        knownText.setProcessEnvironment(environment);
        knownText.start(QStringLiteral(VQ_KNOWN_TEXT_WINDOW), {});
        const bool said = waitUntil(
            [&] {
                knownText.waitForReadyRead(50);
                return knownText.canReadLine() || knownText.state() == QProcess::NotRunning;
            },
            Steady::now() + waitLimit);
        const QByteArray line = said ? knownText.readLine().trimmed() : QByteArray();
        if (line != "shown")
            return QStringLiteral("the known-text window did not show (%1): ")
                       .arg(!said ? QStringLiteral("no word in time")
                                  : QStringLiteral("it said \"%1\"").arg(QString::fromLocal8Bit(line))) +
                   QString::fromLocal8Bit(knownText.readAllStandardError());
        QProcess pointer;
        pointer.setProcessEnvironment(environment);
        pointer.start(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("600"), QStringLiteral("340")});
        pointer.waitForFinished(10000);
        return std::nullopt;
    }

    std::optional<QString> launch(const Options &options, const QString &server)
    {
        QProcessEnvironment environment = session.environment;
        environment.insert(QStringLiteral("VELLMORA_SERVER_URL"), server);
        app.setProcessEnvironment(environment);
        app.setStandardOutputFile(QProcess::nullDevice());
        app.setStandardErrorFile(QProcess::nullDevice());
        app.start(options.app, {QStringLiteral("--login-item")});
        if (!app.waitForStarted(10000))
            return QStringLiteral("the application did not start");
        if (!waitUntil([&] { return home().logText().contains(QStringLiteral("launch finished")); },
                       Steady::now() + waitLimit))
            return QStringLiteral("the application did not finish its launch");
        std::this_thread::sleep_for(std::chrono::milliseconds(options.waitMs));
        screen->follow(app.processId());
        return std::nullopt;
    }
};

} // namespace BenchDesk

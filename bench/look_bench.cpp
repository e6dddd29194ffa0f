// look-bench [LOOKS] [--wait-ms N] [--app PATH]: the look's latency on an X display of the bench's own (1600x1000,
// openbox, a window of known text under the pointer), with the built application started as at login in a temporary
// home. N ms after the launch has finished (default 2000), the look key (control+alt+space) is tapped through the XTEST
// extension and the time until the ask box's window is mapped is taken; Escape closes the box and the next look
// starts once the look's panels are gone. The first look after launch and LOOKS later ones (default 20).
// Prints first_ms= and median_ms= (key press to the ask box mapped), then the capture's share the app logged for
// the same looks: first_capture_ms= and median_capture_ms=, and where the time went (first_split, median_split: the
// key's wait for the look, capture, panels until the ask box was shown, the mapping after). Goal: every look within 100
// ms. --app measures another build of the application (an earlier one, for a before and after).
#include "BenchSession.h"
#include "ChildProcess.h"
#include "SqliteDefaults.h"
#include "X11Properties.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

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

using Steady = std::chrono::steady_clock;

namespace {

constexpr auto waitLimit = std::chrono::seconds(20);
const QSize screenSize(1600, 1000);

double msBetween(Steady::time_point from, Steady::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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

    bool isValid() const { return m_root != XCB_WINDOW_NONE && m_control && m_alt && m_space && m_escape; }

    // Every window of the process from now on reports its own mapping and unmapping.
    void follow(qint64 pid)
    {
        m_appPid = quint32(pid);
        listenBelow(m_root, 0);
        xcb_flush(m_connection);
    }

    // The look key tapped: pressed and let go at once. Returns when the press left for the server.
    Steady::time_point tapLookKey()
    {
        drain();
        key(m_control, true);
        key(m_alt, true);
        key(m_space, true);
        const auto pressed = Steady::now();
        xcb_flush(m_connection);
        key(m_space, false);
        key(m_alt, false);
        key(m_control, false);
        xcb_flush(m_connection);
        return pressed;
    }
    void tapEscape()
    {
        key(m_escape, true);
        key(m_escape, false);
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
    void readKeyboard(const xcb_setup_t *setup)
    {
        const xcb_keycode_t first = setup->min_keycode;
        const uint8_t count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
        auto *mapping =
            xcb_get_keyboard_mapping_reply(m_connection, xcb_get_keyboard_mapping(m_connection, first, count), nullptr);
        if (!mapping)
            return;
        const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping);
        const int perCode = mapping->keysyms_per_keycode;
        const auto codeOf = [&](xcb_keysym_t wanted) -> xcb_keycode_t {
            for (int code = 0; code < count; ++code) {
                if (perCode > 0 && symbols[code * perCode] == wanted)
                    return xcb_keycode_t(first + code);
            }
            return 0;
        };
        m_control = codeOf(0xffe3); // Control_L
        m_alt = codeOf(0xffe9);     // Alt_L
        m_space = codeOf(0x0020);
        m_escape = codeOf(0xff1b);
        std::free(mapping);
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_pid = XCB_ATOM_NONE;
    xcb_atom_t m_name = XCB_ATOM_NONE;
    quint32 m_appPid = 0;
    xcb_keycode_t m_control = 0;
    xcb_keycode_t m_alt = 0;
    xcb_keycode_t m_space = 0;
    xcb_keycode_t m_escape = 0;
};

// Waits, turning nothing, until the condition holds; false at the deadline.
bool waitUntil(const std::function<bool()> &condition, Steady::time_point deadline)
{
    while (!condition()) {
        if (Steady::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

int fail(const char *what, const TempHome &home)
{
    const QStringList log = home.logText().split(QLatin1Char('\n'));
    std::fprintf(stderr, "%s\n--- log tail:\n%s\n", what,
                 qPrintable(log.mid(std::max<qsizetype>(0, log.size() - 20)).join(QLatin1Char('\n'))));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int looks = 20;
    int waitMs = 2000;
    QString appBinary = QStringLiteral(VQ_APP_BINARY);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--wait-ms") == 0 && i + 1 < argc)
            waitMs = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--app") == 0 && i + 1 < argc)
            appBinary = QString::fromLocal8Bit(argv[++i]);
        else
            looks = std::max(1, std::atoi(argv[i]));
    }

    if (const std::optional<QString> missing = ChildProcess::missingProgram({"Xvfb", "openbox", "dbus-daemon"})) {
        std::fprintf(stderr, "%s\n", qPrintable(*missing));
        return 1;
    }
    QProcess windowManager, knownText, appProcess;
    for (QProcess *process : {&windowManager, &knownText, &appProcess})
        ChildProcess::endsWithTest(*process);
    BenchSession desk;
    if (const std::optional<QString> problem = desk.start(screenSize)) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return 1;
    }
    TempHome &home = desk.home;
    const QProcessEnvironment &session = desk.environment;
    {
        // Sharing was agreed to earlier and answers are not spoken: the look goes straight to the ask box.
        SqliteDefaults defaults(home.paths().settingsDatabase());
        defaults.setBoolean(QStringLiteral("aiSharingConsentV2"), true);
        defaults.setBoolean(QStringLiteral("aiSharingConsentV2Asked"), true);
        defaults.setBoolean(QStringLiteral("voiceOn"), false);
    }

    Display screen(desk.display.toLocal8Bit());
    if (!screen.isValid()) {
        std::fprintf(stderr, "cannot drive the display (XTEST and the keys control, alt, space, escape)\n");
        return 1;
    }
    windowManager.setProcessEnvironment(session);
    windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // A window mapped while the window manager starts may never be shown.
    if (!waitUntil([&] { return screen.windowManagerRuns(); }, Steady::now() + waitLimit))
        return fail("openbox did not start", home);
    knownText.setProcessEnvironment(session);
    knownText.start(QStringLiteral(VQ_KNOWN_TEXT_WINDOW), {});
    const bool shown = waitUntil(
        [&] {
            knownText.waitForReadyRead(50);
            return knownText.canReadLine() || knownText.state() == QProcess::NotRunning;
        },
        Steady::now() + waitLimit);
    if (!shown || knownText.readLine().trimmed() != "shown")
        return fail(qPrintable(QStringLiteral("the known-text window did not show: ") +
                               QString::fromLocal8Bit(knownText.readAllStandardError())),
                    home);
    QProcess pointer;
    pointer.setProcessEnvironment(session);
    pointer.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("600"), QStringLiteral("340")});
    pointer.waitForFinished(10000);

    QProcessEnvironment appSession = session;
    // Nothing is asked of the server: a closed port keeps the app off the network.
    appSession.insert(QStringLiteral("VELLMORA_SERVER_URL"), QStringLiteral("http://127.0.0.1:9"));
    appProcess.setProcessEnvironment(appSession);
    appProcess.setStandardOutputFile(QProcess::nullDevice());
    appProcess.setStandardErrorFile(QProcess::nullDevice());
    appProcess.start(appBinary, {QStringLiteral("--login-item")});
    if (!appProcess.waitForStarted(10000))
        return fail("the application did not start", home);
    if (!waitUntil([&] { return home.logText().contains(QStringLiteral("launch finished")); },
                   Steady::now() + waitLimit))
        return fail("the application did not finish its launch", home);
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    screen.follow(appProcess.processId());

    const QList<QByteArray> panels{QByteArrayLiteral("Ask"), QByteArrayLiteral("Halo"), QByteArrayLiteral("Answer"),
                                   QByteArrayLiteral("Thinking")};
    std::vector<double> latencies;
    for (int look = 0; look <= looks; ++look) {
        const qsizetype closed = home.logText().count(QStringLiteral("quibra closed by esc"));
        const Steady::time_point pressed = screen.tapLookKey();
        const std::optional<Steady::time_point> shown = screen.waitForMapped("Ask", pressed + waitLimit);
        if (!shown)
            return fail("the look key brought no ask box", home);
        latencies.push_back(msBetween(pressed, *shown));
        std::fprintf(stderr, "look %d: %.0f ms\n", look, latencies.back());
        screen.tapEscape();
        const bool over = waitUntil(
            [&] {
                return home.logText().count(QStringLiteral("quibra closed by esc")) > closed &&
                       !screen.anyViewable(panels);
            },
            Steady::now() + waitLimit);
        if (!over)
            return fail("Escape did not end the look", home);
    }

    // The capture's share, as the app logged it for each look.
    std::vector<double> captures;
    static const QRegularExpression captured(QStringLiteral("captured \\d+x\\d+ ms=(\\d+)"));
    for (auto it = captured.globalMatch(home.logText()); it.hasNext();)
        captures.push_back(it.next().captured(1).toDouble());

    std::printf("first_ms=%.0f\nmedian_ms=%.0f\n", latencies.front(),
                median(std::vector<double>(latencies.begin() + 1, latencies.end())));
    if (!captures.empty())
        std::printf("first_capture_ms=%.0f\nmedian_capture_ms=%.0f\n", captures.front(),
                    median(std::vector<double>(captures.begin() + 1, captures.end())));
    std::printf("slowest_ms=%.0f\n", *std::max_element(latencies.begin(), latencies.end()));
    // Where each look's time went, from the app's log: the key's wait for the look, the capture until the screen's
    // pixels were in, the panels until the ask box was shown, and the rest until it was mapped; then the capture's
    // own parts (repaint wait, pixel read, and the resampling, which runs while the ask box comes up).
    const auto split = [&](const QString &pattern, const QStringList &names, bool withMapping) {
        const QRegularExpression line(pattern);
        std::vector<std::vector<double>> columns(size_t(names.size()));
        for (auto it = line.globalMatch(home.logText()); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            for (qsizetype i = 0; i < names.size(); ++i)
                columns[size_t(i)].push_back(match.captured(int(i) + 1).toDouble());
        }
        if (columns.front().empty())
            return;
        std::vector<double> total(columns.front().size(), 0);
        for (const std::vector<double> &column : columns)
            for (size_t i = 0; i < column.size() && i < total.size(); ++i)
                total[i] += column[i];
        for (const char *which : {"first", "median"}) {
            const bool first = std::strcmp(which, "first") == 0;
            std::printf("%s_split", which);
            const auto pick = [&](const std::vector<double> &values) {
                return first ? values.front() : median(std::vector<double>(values.begin() + 1, values.end()));
            };
            for (qsizetype i = 0; i < names.size(); ++i)
                std::printf(" %s=%.0f", qPrintable(names[i]), pick(columns[size_t(i)]));
            if (withMapping && total.size() == latencies.size()) {
                std::vector<double> mapping;
                for (size_t i = 0; i < total.size(); ++i)
                    mapping.push_back(latencies[i] - total[i]);
                std::printf(" mapping=%.0f", pick(mapping));
            }
            std::printf("\n");
        }
    };
    split(QStringLiteral("look split key=(\\d+) capture=(\\d+) shown=(\\d+)"),
          {QStringLiteral("key"), QStringLiteral("capture"), QStringLiteral("panels")}, true);
    split(QStringLiteral("capture repaintWait=(\\d+) read=(\\d+) scale=(\\d+)"),
          {QStringLiteral("repaint_wait"), QStringLiteral("read"), QStringLiteral("scale")}, false);
    for (QProcess *process : {&appProcess, &knownText, &windowManager, &desk.xvfb})
        ChildProcess::stop(*process);
    return 0;
}

// The blocker on a real X display: the time from a blocked app's window becoming active to its being iconified
// (median of 20), and our processor use at idle with blocking on. Run it on a display of its own, for example
// `tests/support/own-display.sh build/bench/block-bench`; it starts openbox there when no window manager runs.
//
// block-bench [--idle-seconds N]   prints iconify_ms= and idle_cpu_percent= (of one core).
#include "Blocker.h"
#include "Clock.h"
#include "MemoryDefaults.h"
#include "ProcessTime.h"
#include "X11WindowSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using Steady = std::chrono::steady_clock;

namespace {

// The 0 is only_if_exists: a name the server does not know yet gets a new atom, so a property
// nobody has set shows up as an empty read in word(). The call waits for a round trip, and a
// failed one gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    auto *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// Reads the first 32-bit item of a property; the length 1 counts units of four bytes. A missing
// property, another format, a failed request and a stored zero all give 0, so a caller cannot tell
// them apart.
quint32 word(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    auto *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
    quint32 value = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        std::memcpy(&value, xcb_get_property_value(reply), 4);
    std::free(reply);
    return value;
}

// Watches the display from a thread of its own, so its clock never waits for the blocker's event loop: when
// the watched window became active and when it was iconified.
class Watcher
{
public:
    explicit Watcher(xcb_window_t window)
        : m_window(window)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_active = atom(m_connection, "_NET_ACTIVE_WINDOW");
        m_state = atom(m_connection, "WM_STATE");
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // Event masks are kept per client, so selecting property changes on this connection leaves
        // those of the window manager and the blocker as they are.
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_change_window_attributes(m_connection, m_window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        // Started last, because run() uses the connection, the atoms and the selected events
        // without a lock.
        m_thread = std::thread([this] { run(); });
    }
    ~Watcher()
    {
        // Closing the connection under a thread that waits on it crashes: a change on the root wakes the thread,
        // which then sees the stop, and the connection closes after it has gone.
        m_stop = true;
        const xcb_atom_t wake = atom(m_connection, "BLOCK_BENCH_WAKE");
        const uint32_t value = 1;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, wake, XCB_ATOM_CARDINAL, 32, 1, &value);
        // Leaves nothing behind on the root, and the removal is a second notify. Both requests
        // wait in xcb's buffer until the flush, without which the join could hang.
        xcb_delete_property(m_connection, m_root, wake);
        xcb_flush(m_connection);
        m_thread.join();
        xcb_disconnect(m_connection);
    }

    // The milliseconds of each activation until the iconify that followed it.
    std::vector<double> delays()
    {
        // The result is copied under the lock, as the watcher thread may append at the same time.
        std::lock_guard lock(m_mutex);
        return m_delays;
    }

private:
    // Pairs an activation with the first iconify after it: seen at 100.0 ms and 112.5 ms, they add
    // a delay of 12.5. Clearing m_waiting keeps further WM_STATE changes from adding another. A
    // null event means the connection has failed, and ends the thread.
    void run()
    {
        while (!m_stop) {
            xcb_generic_event_t *event = xcb_wait_for_event(m_connection);
            if (!event)
                return;
            // Taken before the property reads below, whose round trips to the server would
            // otherwise count as delay.
            const auto now = Steady::now();
            // The top bit marks events sent by another client; without it the plain event type is
            // left.
            if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
                const auto *change = reinterpret_cast<xcb_property_notify_event_t *>(event);
                // The event names the property but carries no value, so it is read back. In
                // WM_STATE below, a first value of 3 is IconicState.
                if (change->atom == m_active && word(m_connection, m_root, m_active) == m_window) {
                    m_activatedAt = now;
                    m_waiting = true;
                } else if (change->atom == m_state && change->window == m_window && m_waiting &&
                           word(m_connection, m_window, m_state) == 3) {
                    std::lock_guard lock(m_mutex);
                    m_delays.push_back(std::chrono::duration<double, std::milli>(now - m_activatedAt).count());
                    m_waiting = false;
                }
            }
            std::free(event);
        }
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_window_t m_window;
    xcb_atom_t m_active = XCB_ATOM_NONE;
    xcb_atom_t m_state = XCB_ATOM_NONE;
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    std::mutex m_mutex;
    std::vector<double> m_delays;
    // This and m_waiting are used by the watcher thread alone once it runs, so m_mutex guards just
    // m_delays.
    Steady::time_point m_activatedAt;
    bool m_waiting = false;
};

// Delivers Qt events between tests, which the counters in main() depend on. Running out of time is
// not reported: the caller simply goes on.
void waitFor(const std::function<bool()> &condition, int ms = 10000)
{
    const auto end = Steady::now() + std::chrono::milliseconds(ms);
    while (!condition() && Steady::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Does not turn the event loop, so signals caused by the command are counted in the waitFor after
// it. A program that cannot start or takes over 10 s gives false.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int idleSeconds = 60;
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf(u"--idle-seconds"_s); at >= 0 && at + 1 < arguments.size())
        idleSeconds = arguments.at(at + 1).toInt();

    // xcb_connect returns a connection object even on failure, so the error has to be asked for.
    xcb_connection_t *probe = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(probe)) {
        std::fprintf(stderr, "block-bench: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(probe)).data->root;
    QProcess windowManager;
    // A window manager following EWMH sets this property on the root, so 0 means none is running.
    // The wait lets openbox take over before the first client window appears.
    if (word(probe, root, atom(probe, "_NET_SUPPORTING_WM_CHECK")) == 0) {
        windowManager.start(u"openbox"_s, {u"--sm-disable"_s});
        waitFor([&] { return word(probe, root, atom(probe, "_NET_SUPPORTING_WM_CHECK")) != 0; });
    }

    QTemporaryDir entries;
    QFile entry(QDir(entries.path()).filePath(u"org.example.Blocked.desktop"_s));
    if (!entry.open(QIODevice::WriteOnly))
        return 1;
    // StartupWMClass equals the class given to the second client below, which ties its window to
    // this entry's app ID. Change one and the other must follow.
    entry.write("[Desktop Entry]\nType=Application\nName=Blocked\nExec=blocked\nStartupWMClass=BlockedBench\n");
    entry.close();

    SystemClock clock;
    MemoryDefaults defaults;
    X11WindowSystem windows(u"app.torvanel.VellmoraQuibra.desktop"_s, {entries.path()});
    Blocker blocker(defaults, clock, windows, u"app.torvanel.VellmoraQuibra.desktop"_s);
    // This and activations change in slots that run in app's thread, so plain integers are enough.
    int reports = 0;
    QObject::connect(&blocker, &Blocker::blocked, &app, [&] { ++reports; });
    blocker.start();
    int activations = 0;
    QObject::connect(&windows, &WindowSystem::activated, &app, [&] { ++activations; });

    QProcess other;
    other.start(QStringLiteral(VQ_X11_CLIENT), {u"other"_s, u"Other"_s});
    other.waitForReadyRead(10000);
    // The client's first line is its window id. This one stays text for xdotool, while the blocked
    // window's becomes a number for xcb.
    const QString otherWindow = QString::fromLatin1(other.readLine().trimmed());
    QProcess client;
    client.start(QStringLiteral(VQ_X11_CLIENT), {u"bench"_s, u"BlockedBench"_s});
    client.waitForReadyRead(10000);
    const xcb_window_t window = client.readLine().trimmed().toUInt();
    const xcb_atom_t wmState = atom(probe, "WM_STATE");
    waitFor([&] {
        const QList<RunningApp> running = windows.runningApps();
        return std::any_of(running.cbegin(), running.cend(),
                           [](const RunningApp &a) { return a.appID == u"org.example.Blocked.desktop"_s; });
    });
    blocker.blockApp(u"org.example.Blocked.desktop"_s, u"Blocked"_s);
    // The first iconify, caused by blocking a running app, is over before the watcher exists, so
    // it is not among the delays.
    waitFor([&] { return word(probe, window, wmState) == 3; });

    Watcher watcher(window);
    constexpr int rounds = 20;
    for (int i = 0; i < rounds; ++i) {
        // The other window in front, and seen there, so the next activation is a change.
        const int seen = activations;
        run(u"xdotool"_s, {u"windowactivate"_s, otherWindow});
        waitFor([&] { return activations > seen; });
        // Read before the command that should raise it, so a report from an earlier round does not
        // count for this one.
        const int before = reports;
        run(u"xdotool"_s, {u"windowactivate"_s, QString::number(window)});
        waitFor([&] { return reports > before && word(probe, window, wmState) == 3; });
        // The watcher has its own connection and may see the iconify a little later than probe, so
        // round i waits for delay number i + 1 before the windows change again.
        waitFor([&] { return int(watcher.delays().size()) > i; }, 2000);
    }
    std::vector<double> delays = watcher.delays();
    if (delays.empty()) {
        std::fprintf(stderr, "block-bench: the blocked window was never iconified\n");
        return 1;
    }
    std::sort(delays.begin(), delays.end());
    // With 20 delays this is the mean of sorted entries 9 and 10, with 19 it is entry 9. Rounds
    // without a recorded delay are left out, and iconify_rounds shows how many remain.
    const double median =
        delays.size() % 2 ? delays[delays.size() / 2] : (delays[delays.size() / 2 - 1] + delays[delays.size() / 2]) / 2;
    std::printf("iconify_ms=%.1f\n", median);
    std::printf("iconify_rounds=%zu\n", delays.size());
    std::fflush(stdout);

    // Idle: blocking on, nothing happening.
    const double cpuBefore = processSeconds();
    const auto wallBefore = Steady::now();
    QTimer::singleShot(std::chrono::seconds(idleSeconds), &app, &QCoreApplication::quit);
    app.exec();
    const double wall = std::chrono::duration<double>(Steady::now() - wallBefore).count();
    // Processor seconds over wall seconds: 0.03 s used in 60 s prints 0.050. The wall time is
    // measured, since the timer may fire late.
    std::printf("idle_cpu_percent=%.3f\n", 100.0 * (processSeconds() - cpuBefore) / wall);
    std::fflush(stdout);

    client.kill();
    other.kill();
    client.waitForFinished();
    other.waitForFinished();
    // Holds only if the bench started openbox itself; a window manager found running is left
    // alone.
    if (windowManager.state() != QProcess::NotRunning) {
        windowManager.terminate();
        windowManager.waitForFinished();
    }
    // The watcher is not affected: it closes its own connection when main returns.
    xcb_disconnect(probe);
    return 0;
}

// idle-bench [SECONDS] [--app PATH] [--settle SECONDS]: what the resident app spends while nobody touches it. The
// built application runs on an X display of its own with openbox, a session bus and a temporary home (the day's dawn
// and evening panels off, the server's address on a closed port), and its processor time (all its threads, from
// /proc/PID/stat) is read over windows of SECONDS (default 60) once its start has settled (--settle, default 8):
//
// - welcome_cpu_percent=: the first-run screen shown and untouched;
// - home_cpu_percent=: past the welcome, the home window open on the chat page, untouched (goal at most 1.5);
// - background_cpu_percent=: the same app after its home window was closed, only the tray, the floating voice
//   button and the app's timers left (goal at most 0.1).
//
// Each figure is a percentage of one core; beside it, <name>_wakeups_per_s= counts the app's threads' switches
// into the processor (voluntary and not), which is how often it woke. Pin the bench to one core (taskset) for
// figures that compare: the app inherits it. --app measures another build (an earlier one, for a before and after).
#include "BenchSession.h"
#include "ChildProcess.h"
#include "SqliteDefaults.h"
#include "X11Properties.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>

#include <xcb/xcb.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

using Steady = std::chrono::steady_clock;

namespace {

constexpr auto waitLimit = std::chrono::seconds(30);
const QByteArray homeTitle = QByteArrayLiteral("Ostrelle OS");

bool waitUntil(const std::function<bool()> &condition, Steady::time_point deadline)
{
    while (!condition()) {
        if (Steady::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// What one process spent so far: processor seconds of all its threads, and how often each thread was switched in.
struct Spent
{
    double seconds = 0;
    QHash<QString, qint64> switches; // by thread
};

Spent spent(qint64 pid)
{
    Spent total;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.readAll();
        // After the command's closing parenthesis: state is field 3, utime 14 and stime 15.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        const double ticks = double(::sysconf(_SC_CLK_TCK));
        total.seconds = (fields.value(11).toDouble() + fields.value(12).toDouble()) / ticks;
    }
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks + QLatin1Char('/') + task + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                total.switches[task] += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return total;
}

// The switches between two readings, counted for the threads that lived through both and for those started between.
qint64 switchesBetween(const Spent &before, const Spent &after)
{
    qint64 count = 0;
    for (auto thread = after.switches.cbegin(); thread != after.switches.cend(); ++thread)
        count += thread.value() - before.switches.value(thread.key(), 0);
    return count;
}

// Watches the app's process over one window of time and prints its figures; false when the app ended meanwhile.
bool measure(const char *name, const QProcess &app, std::chrono::seconds window)
{
    const qint64 pid = app.processId();
    const Spent before = spent(pid);
    const auto started = Steady::now();
    std::this_thread::sleep_for(window);
    const Spent after = spent(pid);
    const double wall = std::chrono::duration<double>(Steady::now() - started).count();
    if (app.state() != QProcess::Running) {
        std::fprintf(stderr, "the application ended during the %s window\n", name);
        return false;
    }
    std::printf("%s_cpu_percent=%.2f\n%s_wakeups_per_s=%.1f\n", name, 100.0 * (after.seconds - before.seconds) / wall,
                name, double(switchesBetween(before, after)) / wall);
    std::fflush(stdout);
    return true;
}

// The display as the bench drives it: the app's top-level windows, as the window manager lists them.
class Desk
{
public:
    explicit Desk(const QByteArray &display)
    {
        m_connection = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_clients = atom("_NET_CLIENT_LIST");
        m_check = atom("_NET_SUPPORTING_WM_CHECK");
        m_pid = atom("_NET_WM_PID");
        m_name = atom("_NET_WM_NAME");
        m_protocols = atom("WM_PROTOCOLS");
        m_delete = atom("WM_DELETE_WINDOW");
    }
    ~Desk() { xcb_disconnect(m_connection); }
    Desk(const Desk &) = delete;
    Desk &operator=(const Desk &) = delete;

    bool isValid() const { return m_root != XCB_WINDOW_NONE; }
    bool windowManagerRuns() { return !read(m_root, m_check).words().isEmpty(); }

    // The process's largest managed window of that title (its small panels may carry the app's name too), if any.
    std::optional<xcb_window_t> window(qint64 pid, const QByteArray &title)
    {
        std::optional<xcb_window_t> largest;
        quint64 largestArea = 0;
        for (quint32 window : read(m_root, m_clients).words()) {
            const X11Properties::Property name = read(window, m_name);
            if (read(window, m_pid).words().value(0) != quint32(pid) || name.format != 8 || name.value != title)
                continue;
            auto *geometry = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
            const quint64 area = geometry ? quint64(geometry->width) * geometry->height : 0;
            std::free(geometry);
            if (!largest || area > largestArea) {
                largest = window;
                largestArea = area;
            }
        }
        return largest;
    }

    bool listed(xcb_window_t window) { return read(m_root, m_clients).words().contains(window); }

    // Asks the window to close, as the window manager's close button does.
    void close(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = m_protocols;
        message.data.data32[0] = m_delete;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char *name) { return X11Properties::atom(m_connection, name); }
    X11Properties::Property read(xcb_window_t window, xcb_atom_t property)
    {
        return X11Properties::read(m_connection, window, property, 1024);
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_clients = XCB_ATOM_NONE;
    xcb_atom_t m_check = XCB_ATOM_NONE;
    xcb_atom_t m_pid = XCB_ATOM_NONE;
    xcb_atom_t m_name = XCB_ATOM_NONE;
    xcb_atom_t m_protocols = XCB_ATOM_NONE;
    xcb_atom_t m_delete = XCB_ATOM_NONE;
};

int fail(const char *what, const TempHome &home)
{
    std::fprintf(stderr, "%s\n", what);
    const QString log = home.logText();
    std::fprintf(stderr, "the app's log:\n%s\n", qPrintable(log.right(4000)));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::chrono::seconds window(60);
    std::chrono::seconds settle(8);
    QString appBinary = QStringLiteral(VQ_APP_BINARY);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--app") == 0 && i + 1 < argc)
            appBinary = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--settle") == 0 && i + 1 < argc)
            settle = std::chrono::seconds(std::max(0, std::atoi(argv[++i])));
        else
            window = std::chrono::seconds(std::max(1, std::atoi(argv[i])));
    }

    if (const std::optional<QString> missing = ChildProcess::missingProgram({"Xvfb", "openbox", "dbus-daemon"})) {
        std::fprintf(stderr, "%s\n", qPrintable(*missing));
        return 1;
    }
    QProcess windowManager;
    ChildProcess::endsWithTest(windowManager);
    BenchSession desk;
    if (const std::optional<QString> problem = desk.start(QSize(1920, 1080))) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return 1;
    }
    TempHome &home = desk.home;
    QProcessEnvironment session = desk.environment;
    // Nothing is asked of the server: a closed port keeps the app off the network.
    session.insert(QStringLiteral("VELLMORA_SERVER_URL"), QStringLiteral("http://127.0.0.1:9"));
    Desk screen(desk.display.toLocal8Bit());
    if (!screen.isValid()) {
        std::fprintf(stderr, "cannot watch the display\n");
        return 1;
    }
    windowManager.setProcessEnvironment(session);
    windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!waitUntil([&] { return screen.windowManagerRuns(); }, Steady::now() + waitLimit))
        return fail("openbox did not start", home);

    // The day's panels come up at their hours, full screen: off, so the figures do not depend on the hour.
    {
        SqliteDefaults defaults(home.paths().settingsDatabase());
        defaults.setBoolean(QStringLiteral("onboardedV1"), false);
        defaults.setBoolean(QStringLiteral("dawnOn"), false);
        defaults.setBoolean(QStringLiteral("eveningOn"), false);
        defaults.setText(QStringLiteral("homePage"), QStringLiteral("chat"));
    }
    // One start of the app, its launch finished and its home window shown; false with the reason printed.
    const auto launch = [&](QProcess &process) {
        ChildProcess::endsWithTest(process);
        process.setProcessEnvironment(session);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        const qsizetype launches = home.logText().count(QStringLiteral("launch finished"));
        process.start(appBinary, {});
        if (!process.waitForStarted(10000))
            return false;
        const bool up = waitUntil(
            [&] {
                return home.logText().count(QStringLiteral("launch finished")) > launches &&
                       screen.window(process.processId(), homeTitle);
            },
            Steady::now() + waitLimit);
        if (up)
            std::this_thread::sleep_for(settle);
        return up;
    };

    {
        QProcess welcome;
        if (!launch(welcome))
            return fail("the first-run screen did not show", home);
        if (!measure("welcome", welcome, window))
            return fail("the first-run screen's app ended", home);
        ChildProcess::stop(welcome);
    }
    {
        SqliteDefaults defaults(home.paths().settingsDatabase());
        defaults.setBoolean(QStringLiteral("onboardedV1"), true);
    }
    QProcess resident;
    if (!launch(resident))
        return fail("the home window did not show", home);
    if (!measure("home", resident, window))
        return fail("the app ended with its home window open", home);
    const std::optional<xcb_window_t> homeWindow = screen.window(resident.processId(), homeTitle);
    if (!homeWindow)
        return fail("the home window went away by itself", home);
    screen.close(*homeWindow);
    if (!waitUntil([&] { return !screen.listed(*homeWindow); }, Steady::now() + waitLimit))
        return fail("the home window did not close", home);
    std::this_thread::sleep_for(settle);
    if (!measure("background", resident, window))
        return fail("the app ended when its home window closed", home);
    ChildProcess::stop(resident);
    ChildProcess::stop(windowManager);
    ChildProcess::stop(desk.xvfb);
    return 0;
}

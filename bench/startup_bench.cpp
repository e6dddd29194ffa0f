// startup-bench [RUNS] [--app PATH] [--welcome] [--switches | --session]: the start of the built application against
// the least Qt Quick program (one window, one line of text, startup-minimal), each started RUNS times (default 5) in
// turn on an X display and a session bus of the bench's own, with a temporary home (the day's dawn and evening panels
// off) and the server's address on a closed port. One start of each goes first, unmeasured, so both find the disk's
// caches alike.
//
// For each start: the milliseconds from exec to its window being mapped, and the resident memory 4 s after that.
// Prints the medians and their ratios: app_ms=, minimal_ms=, ratio=, app_mb=, minimal_mb=, mem_ratio=; then the
// first drawing inside each window after its mapping, app_frame_ms= and minimal_frame_ms= (the X server reports a
// window whose background it paints itself as drawn at once). Goals: both ratios at most 1.5. --app measures another
// build of the application (an earlier one, for a before and after).
//
// Then the page switches: the app, past its welcome, walks its home window twice through every page
// (VELLMORA_PAGE_WALK) in up to 3 starts, each switch timed from storing the page to the end of the next frame drawn.
// The first round, which meets every page for the first time while the start-up's own work still runs, prints its
// slowest as slowest_first_switch_ms= and slowest_first_switch_page=; the second prints each page's median as
// page_switch_ms=<page> <ms>, then slowest_switch_ms= and slowest_switch_page=. Goal: at most 50 ms.
// --switches measures only these.
//
// --session: the memory over a session instead, as a user of some months has it: the desktop's keyring on the bench's
// bus holds the conversations' key, and the conversations hold one thread of 500 messages that the chat page opens
// on. The app's resident memory once its first start has settled, rss_start_mb=, beside the least program's,
// minimal_mb=; then the app walks every page twice, and after each round the user makes five looks at the screen
// (the look key through the display, a question typed, the answer of a loopback stand-in for the server shown and put
// away with Escape), the walk waiting meanwhile. The memory 4 s after the first round's looks were put away,
// rss_after_first_round_mb=, and what the second round with its looks added, rss_growth_second_round_mb=; then
// looks_done= and thread_messages= (the thread as the app left it). The bench fails when the app did not open the
// thread. Goals: after the first round at most 1.5 times minimal_mb, and at most 5 MB growth in the second round;
// session_goal=met or missed.
#include "BenchSession.h"
#include "ChildProcess.h"
#include "Page.h"
#include "ResidentMemory.h"
#include "SessionLooks.h"
#include "SessionThread.h"
#include "SqliteDefaults.h"
#include "X11Properties.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QRect>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

using Steady = std::chrono::steady_clock;

namespace {

constexpr auto settleTime = std::chrono::seconds(4);
constexpr auto startLimit = std::chrono::seconds(30);

double msBetween(Steady::time_point from, Steady::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The display as the bench sees it: every window mapped on the root, and every drawing anywhere on the screen.
class ScreenWatch
{
public:
    explicit ScreenWatch(const QByteArray &display)
    {
        m_connection = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_pid = atom("_NET_WM_PID");
        m_name = atom("_NET_WM_NAME");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (damage && damage->present) {
            std::free(xcb_damage_query_version_reply(
                m_connection,
                xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
            m_damageEvent = uint8_t(damage->first_event + XCB_DAMAGE_NOTIFY);
            xcb_damage_create(m_connection, xcb_generate_id(m_connection), m_root,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        }
        xcb_flush(m_connection);
    }
    ~ScreenWatch() { xcb_disconnect(m_connection); }
    ScreenWatch(const ScreenWatch &) = delete;
    ScreenWatch &operator=(const ScreenWatch &) = delete;

    bool isValid() const { return m_root != XCB_WINDOW_NONE; }

    struct Shown
    {
        Steady::time_point mapped;
        Steady::time_point drawn;
    };

    // Forgets what happened so far.
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // Waits for the process's window of that title to be mapped and then drawn into; none when it was not mapped.
    std::optional<Shown> waitForWindow(qint64 pid, const QByteArray &title, Steady::time_point deadline)
    {
        std::optional<Steady::time_point> mapped;
        QRect frame;
        while (Steady::now() < deadline) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
            if (!event) {
                if (xcb_connection_has_error(m_connection))
                    return std::nullopt;
                pollfd readable{xcb_get_file_descriptor(m_connection), POLLIN, 0};
                ::poll(&readable, 1, 50);
                continue;
            }
            const auto now = Steady::now();
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY && !mapped) {
                const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
                if (word(window, m_pid) == quint32(pid) && text(window, m_name) == title) {
                    mapped = now;
                    frame = geometry(window);
                }
            } else if (m_damageEvent && type == m_damageEvent && mapped) {
                const auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (frame.intersects(QRect(notify->area.x, notify->area.y, notify->area.width, notify->area.height))) {
                    std::free(event);
                    return Shown{*mapped, now};
                }
            }
            std::free(event);
            // Without the damage extension the mapping is all there is to see.
            if (mapped && !m_damageEvent)
                return Shown{*mapped, *mapped};
        }
        // Mapped but never drawn into: the drawing counts as the deadline.
        if (mapped)
            return Shown{*mapped, deadline};
        return std::nullopt;
    }

private:
    xcb_atom_t atom(const char *name) { return X11Properties::atom(m_connection, name); }
    quint32 word(xcb_window_t window, xcb_atom_t name)
    {
        return X11Properties::read(m_connection, window, name, 1).words().value(0);
    }
    QByteArray text(xcb_window_t window, xcb_atom_t name)
    {
        const X11Properties::Property property = X11Properties::read(m_connection, window, name, 64);
        return property.format == 8 ? property.value : QByteArray();
    }
    QRect geometry(xcb_window_t window)
    {
        auto *reply = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        const QRect frame = reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
        std::free(reply);
        return frame;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_pid = XCB_ATOM_NONE;
    xcb_atom_t m_name = XCB_ATOM_NONE;
    uint8_t m_damageEvent = 0; // none without the extension
};

struct Program
{
    const char *name;
    QString path;
    QByteArray title;
};

struct Figures
{
    std::vector<double> drawnMs;
    std::vector<double> mappedMs;
    std::vector<double> residentMb;
};

// One start: its figures, or nothing with the reason on standard error.
bool measure(const Program &program, const QProcessEnvironment &session, ScreenWatch &watch, Figures *into)
{
    QProcess process;
    ChildProcess::endsWithTest(process);
    process.setProcessEnvironment(session);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    watch.drain();
    const auto started = Steady::now();
    process.start(program.path, {});
    if (!process.waitForStarted(10000)) {
        std::fprintf(stderr, "%s did not start: %s\n", program.name, qPrintable(process.errorString()));
        return false;
    }
    const std::optional<ScreenWatch::Shown> shown =
        watch.waitForWindow(process.processId(), program.title, started + startLimit);
    if (!shown) {
        std::fprintf(stderr, "%s showed no window \"%s\"\n", program.name, program.title.constData());
        ChildProcess::stop(process);
        return false;
    }
    std::this_thread::sleep_until(shown->mapped + settleTime);
    const double mb = residentMb(process.processId());
    ChildProcess::stop(process);
    const double drawn = msBetween(started, shown->drawn);
    const double mapped = msBetween(started, shown->mapped);
    std::fprintf(stderr, "%s: mapped %.0f ms, drawn %.0f ms, %.0f MB\n", program.name, mapped, drawn, mb);
    if (into) {
        into->drawnMs.push_back(drawn);
        into->mappedMs.push_back(mapped);
        into->residentMb.push_back(mb);
    }
    return true;
}

// Starts the app walking every page twice (VELLMORA_PAGE_WALK), waiting between the rounds when paced; what went
// wrong, or nothing.
std::optional<QString> startWalk(QProcess &process, const QString &app, QProcessEnvironment environment, bool paced)
{
    environment.insert(QStringLiteral("VELLMORA_PAGE_WALK"), QStringLiteral("2"));
    if (paced)
        environment.insert(QStringLiteral("VELLMORA_PAGE_WALK_PACED"), QStringLiteral("1"));
    ChildProcess::endsWithTest(process);
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(app, {});
    if (!process.waitForStarted(10000))
        return QStringLiteral("app did not start: ") + process.errorString();
    return std::nullopt;
}

// One walk through the pages: each page's switch time, added to its list; false with the reason on standard error.
bool walkPages(const QString &app, const QProcessEnvironment &session, QMap<QString, std::vector<double>> *switches)
{
    QProcess process;
    if (const std::optional<QString> problem = startWalk(process, app, session, false)) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return false;
    }
    const auto deadline = Steady::now() + startLimit * 2;
    bool done = false;
    while (!done && Steady::now() < deadline && process.state() == QProcess::Running) {
        if (!process.canReadLine() && !process.waitForReadyRead(1000))
            continue;
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line == "page_walk_done") {
                done = true;
            } else if (line == "page_walk_failed") {
                break;
            } else if (const qsizetype equals = line.indexOf('='); equals > 0) {
                const QByteArray name = line.left(equals);
                const QList<QByteArray> parts = line.mid(equals + 1).split(' ');
                if (parts.size() == 2 && (name == "page_switch_ms" || name == "page_first_switch_ms"))
                    (*switches)[QString::fromUtf8(name + ' ' + parts.at(0))].push_back(parts.at(1).toDouble());
            }
        }
    }
    ChildProcess::stop(process);
    if (!done)
        std::fprintf(stderr, "the page walk did not finish\n");
    return done;
}

// The session: the app walks every page twice (VELLMORA_PAGE_WALK, paced), and after each round the user makes
// looksPerRound looks; the resident memory is read once a round's looks are put away, into roundsMb. What went
// wrong, or nothing.
std::optional<QString> walkSession(const QString &app, const QProcessEnvironment &session, SessionLooks &looks,
                                   int looksPerRound, std::vector<double> *roundsMb)
{
    QProcess process;
    std::optional<QString> problem = startWalk(process, app, session, true);
    if (problem)
        return problem;
    bool done = false;
    SessionThread::waitServing(
        [&] {
            while (!done && !problem && process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line == "page_walk_done") {
                    done = true;
                } else if (line == "page_walk_failed") {
                    problem = QStringLiteral("the app had no home window to walk");
                } else if (line.startsWith("page_walk_round_ended=")) {
                    std::fprintf(stderr, "%s: %.1f MB\n", line.constData(), residentMb(process.processId()));
                    for (int look = 0; look < looksPerRound && !problem; ++look) {
                        problem = looks.look();
                        std::fprintf(stderr, "look %d: %.1f MB\n", looks.done(), residentMb(process.processId()));
                    }
                    if (problem)
                        break;
                    // Read as a user's pause after the looks, once what the app does after a burst of work is done.
                    SessionThread::waitServing([] { return false; }, settleTime);
                    roundsMb->push_back(residentMb(process.processId()));
                    process.write("\n");
                }
            }
            return done || problem || process.state() != QProcess::Running;
        },
        std::chrono::minutes(5));
    ChildProcess::stop(process);
    if (!problem && !done)
        problem = QStringLiteral("the session's walk did not finish");
    return problem;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The start's medians and their ratios.
void printStartFigures(const Figures *figures)
{
    const double appMs = median(figures[0].mappedMs);
    const double minimalMs = median(figures[1].mappedMs);
    const double appMb = median(figures[0].residentMb);
    const double minimalMb = median(figures[1].residentMb);
    std::printf("app_ms=%.0f\nminimal_ms=%.0f\nratio=%.2f\n", appMs, minimalMs, minimalMs > 0 ? appMs / minimalMs : 0);
    std::printf("app_mb=%.0f\nminimal_mb=%.0f\nmem_ratio=%.2f\n", appMb, minimalMb,
                minimalMb > 0 ? appMb / minimalMb : 0);
    std::printf("app_frame_ms=%.0f\nminimal_frame_ms=%.0f\n", median(figures[0].drawnMs), median(figures[1].drawnMs));
}

// The session (--session): the starts' settled memory, then the paced walk with its looks over the long thread.
int runSession(BenchSession &desk, const QString &app, ScreenWatch &watch, const Program (&programs)[2])
{
    constexpr int threadMessages = 500;
    constexpr int looksPerRound = 5;
    const QProcessEnvironment &session = desk.environment;
    const QString conversations = desk.home.paths().appData();
    std::optional<QString> problem = ChildProcess::missingProgram({"xdotool", "gnome-keyring-daemon"});
    QProcess keyring;
    if (!problem)
        problem = SessionThread::startKeyring(keyring, session);
    if (!problem)
        problem = SessionThread::seal(conversations, threadMessages);
    if (problem) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return 1;
    }
    {
        // The chat page shows as the app opens, and as each round ends; sharing with the companion was agreed to
        // earlier, so a look asks no question; answers are shown, not spoken.
        SqliteDefaults defaults(desk.home.paths().settingsDatabase());
        Page::show(defaults, Page::Id::Chat);
        defaults.setBoolean(QStringLiteral("aiSharingConsentV2"), true);
        defaults.setBoolean(QStringLiteral("aiSharingConsentV2Asked"), true);
        defaults.setBoolean(QStringLiteral("voiceOn"), false);
    }
    // One start of each, unmeasured, then one measured: the memory the app and the least program settle at.
    Figures figures[2];
    for (int run = -1; run < 1; ++run) {
        for (int p = 0; p < 2; ++p) {
            if (!measure(programs[p], session, watch, run < 0 ? nullptr : &figures[p]))
                return 1;
        }
    }
    {
        SqliteDefaults defaults(desk.home.paths().settingsDatabase());
        defaults.setBoolean(QStringLiteral("onboardedV1"), true);
    }
    SessionLooks looks(session, desk.home);
    if (!looks.start()) {
        std::fprintf(stderr, "no loopback server for the looks\n");
        return 1;
    }
    QProcessEnvironment walking = session;
    walking.insert(QStringLiteral("VELLMORA_SERVER_URL"), looks.serverUrl().toString());
    const qsizetype logBefore = desk.home.logText().size();
    std::vector<double> roundsMb;
    problem = walkSession(app, walking, looks, looksPerRound, &roundsMb);
    const QString log = desk.home.logText().mid(logBefore);
    if (!problem && !log.contains(QStringLiteral("chat vault opened threads=1")))
        problem = QStringLiteral("the app did not open the sealed thread");
    const std::optional<QList<qsizetype>> threads = SessionThread::threadLengths(conversations);
    if (!problem && (!threads || threads->size() != 1))
        problem = QStringLiteral("the conversations no longer hold the one thread");
    if (problem) {
        const QStringList lines = log.split(QLatin1Char('\n'));
        std::fprintf(stderr, "%s\n--- log tail:\n%s\n", qPrintable(*problem),
                     qPrintable(lines.mid(std::max<qsizetype>(0, lines.size() - 20)).join(QLatin1Char('\n'))));
        return 1;
    }
    const double minimalMb = median(figures[1].residentMb);
    const double growth = roundsMb[1] - roundsMb[0];
    std::printf("rss_start_mb=%.1f\nminimal_mb=%.1f\nrss_after_first_round_mb=%.1f\nrss_growth_second_round_mb=%.1f\n",
                median(figures[0].residentMb), minimalMb, roundsMb[0], growth);
    std::printf("looks_done=%d\nthread_messages=%lld\n", looks.done(), static_cast<long long>(threads->first()));
    const bool met = roundsMb[0] <= 1.5 * minimalMb && growth <= 5;
    std::printf("after_first_round_vs_minimal=%.2f\nsession_goal=%s\n", minimalMb > 0 ? roundsMb[0] / minimalMb : 0,
                met ? "met" : "missed");
    ChildProcess::stop(keyring);
    ChildProcess::stop(desk.xvfb);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 5;
    bool switchesOnly = false;
    bool firstStart = false;
    bool sessionOnly = false;
    QString appBinary = QStringLiteral(VQ_APP_BINARY);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--app") == 0 && i + 1 < argc)
            appBinary = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--switches") == 0)
            switchesOnly = true;
        else if (std::strcmp(argv[i], "--welcome") == 0)
            firstStart = true;
        else if (std::strcmp(argv[i], "--session") == 0)
            sessionOnly = true;
        else
            runs = std::max(1, std::atoi(argv[i]));
    }

    if (const std::optional<QString> missing = ChildProcess::missingProgram({"Xvfb", "dbus-daemon"})) {
        std::fprintf(stderr, "%s\n", qPrintable(*missing));
        return 1;
    }
    BenchSession desk;
    if (const std::optional<QString> problem = desk.start(QSize(1920, 1080))) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return 1;
    }
    QProcessEnvironment &session = desk.environment;
    // Nothing is asked of the server: a closed port keeps the app off the network.
    session.insert(QStringLiteral("VELLMORA_SERVER_URL"), QStringLiteral("http://127.0.0.1:9"));

    ScreenWatch watch(desk.display.toLocal8Bit());
    if (!watch.isValid()) {
        std::fprintf(stderr, "cannot watch the display\n");
        return 1;
    }
    const Program programs[] = {{"app", appBinary, QByteArrayLiteral("Ostrelle OS")},
                                {"minimal", QStringLiteral(VQ_MINIMAL_BINARY), QByteArrayLiteral("startup-minimal")}};
    // The home window as a user past the welcome sees it; --welcome starts at the welcome instead, as on the first
    // start. The day's dawn and evening panels stay off: they come up at their hours, a full-screen window of their
    // own (and of the same title) that would make the figures depend on the hour the bench runs at.
    {
        SqliteDefaults defaults(desk.home.paths().settingsDatabase());
        if (!firstStart)
            defaults.setBoolean(QStringLiteral("onboardedV1"), true);
        defaults.setBoolean(QStringLiteral("dawnOn"), false);
        defaults.setBoolean(QStringLiteral("eveningOn"), false);
    }
    Figures figures[2];
    if (sessionOnly)
        return runSession(desk, appBinary, watch, programs);
    for (int run = switchesOnly ? runs : -1; run < runs; ++run) {
        for (int p = 0; p < 2; ++p) {
            if (!measure(programs[p], session, watch, run < 0 ? nullptr : &figures[p]))
                return 1;
        }
    }
    if (!switchesOnly)
        printStartFigures(figures);

    // The pages are the shell's, shown once the welcome is behind the user.
    {
        SqliteDefaults defaults(desk.home.paths().settingsDatabase());
        defaults.setBoolean(QStringLiteral("onboardedV1"), true);
    }
    QMap<QString, std::vector<double>> switches;
    for (int walk = 0; walk < std::min(runs, 3); ++walk) {
        if (!walkPages(appBinary, session, &switches))
            return 1;
    }
    // Keyed by "<figure> <page>".
    const auto slowestOf = [&switches](const QString &figure, bool print) {
        std::pair<double, QString> slowest{-1, QString()};
        for (auto page = switches.cbegin(); page != switches.cend(); ++page) {
            const QStringList key = page.key().split(QLatin1Char(' '));
            if (key.first() != figure)
                continue;
            const double ms = median(page.value());
            if (print)
                std::printf("%s=%s %.0f\n", qPrintable(figure), qPrintable(key.last()), ms);
            if (ms > slowest.first)
                slowest = {ms, key.last()};
        }
        return slowest;
    };
    const auto first = slowestOf(QStringLiteral("page_first_switch_ms"), false);
    std::printf("slowest_first_switch_ms=%.0f\nslowest_first_switch_page=%s\n", first.first, qPrintable(first.second));
    const auto again = slowestOf(QStringLiteral("page_switch_ms"), true);
    std::printf("slowest_switch_ms=%.0f\nslowest_switch_page=%s\n", again.first, qPrintable(again.second));
    ChildProcess::stop(desk.xvfb);
    return 0;
}

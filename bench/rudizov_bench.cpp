// rudizov-bench [RUNS] [--wait-ms N] [--app PATH]: Rudiz Ov's check-in on an X display of the bench's own
// (1600x1000, openbox, a window of known text under the pointer), with the built application started as at login in
// a temporary home, AI sharing already agreed to and the plan server a stand-in on loopback that answers at once.
// N ms after the launch has finished (default 2000), Ctrl+Alt+A is tapped through the XTEST extension and the time
// until the card's window is mapped is taken: the day read, the screen under the pointer captured and its text read,
// the request answered and the card drawn. Escape closes the card and the next check-in starts once it is gone. The
// first check-in after launch and RUNS later ones (default 10). Prints rudizov_ms= (the first), median_ms= and
// slowest_ms=, whether Return on one more card brought the companion's halo up (halo=shown), and what the check-in
// sent: picture= (whether the screen went with it) and screen_lines=. Goal: the first within 1,500 ms.
#include "BenchDesk.h"
#include "FakeHttpServer.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

using namespace BenchDesk;

namespace {

constexpr xcb_keysym_t aKey = 0x0061;
constexpr xcb_keysym_t escapeKey = 0xff1b;
constexpr xcb_keysym_t returnKey = 0xff0d;
const QString planPath = QStringLiteral("/api/vellmora/plan");

// The plan server on a thread of its own: the bench waits without turning an event loop, and the app's request is
// answered meanwhile.
class PlanServer
{
public:
    PlanServer()
    {
        m_server->on("POST", planPath,
                     FakeHttpServer::Reply::json(
                         200, QJsonObject{{QStringLiteral("hear"), QStringLiteral("One thing, then the rest.")},
                                          {QStringLiteral("task"), QStringLiteral("Write the report")},
                                          {QStringLiteral("minutes"), 25},
                                          {QStringLiteral("breathFirst"), false}}));
        m_server->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
        m_thread.start();
    }
    ~PlanServer()
    {
        m_thread.quit();
        m_thread.wait();
    }
    PlanServer(const PlanServer &) = delete;
    PlanServer &operator=(const PlanServer &) = delete;

    // Listens on loopback; the address, or none.
    std::optional<QUrl> start()
    {
        bool listening = false;
        QMetaObject::invokeMethod(
            m_server, [&] { listening = m_server->start(); }, Qt::BlockingQueuedConnection);
        if (!listening)
            return std::nullopt;
        return m_server->url();
    }
    QList<FakeHttpServer::Request> requests()
    {
        QList<FakeHttpServer::Request> found;
        QMetaObject::invokeMethod(
            m_server, [&] { found = m_server->requestsTo(planPath); }, Qt::BlockingQueuedConnection);
        return found;
    }

private:
    QThread m_thread;
    // Goes with the thread.
    FakeHttpServer *m_server = new FakeHttpServer;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Options options = Options::read(argc, argv, 10);
    const int runs = options.runs;
    PlanServer server;
    const std::optional<QUrl> serverUrl = server.start();
    if (!serverUrl) {
        std::fprintf(stderr, "the plan server cannot listen on loopback\n");
        return 1;
    }
    Desk desk;
    const TempHome &home = desk.home();
    if (const std::optional<QString> problem = desk.open(options, aKey, serverUrl->toString()))
        return fail(qPrintable(*problem), home);
    Display &screen = *desk.screen;

    const QList<QByteArray> card{QByteArrayLiteral("Rudiz Ov")};
    // The card takes the keyboard once the window manager has given it the focus: the key until the card is gone.
    const auto pressUntilClosed = [&](xcb_keysym_t key) {
        return waitUntil(
            [&] {
                if (!screen.anyViewable(card))
                    return true;
                screen.tap(key);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return !screen.anyViewable(card);
            },
            Steady::now() + waitLimit);
    };
    std::vector<double> latencies;
    for (int run = 0; run <= runs + 1; ++run) {
        const Steady::time_point pressed = screen.tapWithControlAlt(aKey);
        const std::optional<Steady::time_point> shown = screen.waitForMapped("Rudiz Ov", pressed + waitLimit);
        if (!shown)
            return fail("Ctrl+Alt+A brought no card", home);
        if (run > runs)
            break;
        latencies.push_back(msBetween(pressed, *shown));
        std::fprintf(stderr, "check-in %d: %.0f ms\n", run, latencies.back());
        if (!pressUntilClosed(escapeKey))
            return fail("Escape did not close the card", home);
    }
    // One more card, begun with Return: the companion's halo comes up on its panel for the focus period.
    if (!pressUntilClosed(returnKey))
        return fail("Return did not begin", home);
    const bool haloShown =
        waitUntil([&] { return screen.anyViewable({QByteArrayLiteral("Halo")}); }, Steady::now() + waitLimit);

    const QList<FakeHttpServer::Request> sent = server.requests();
    const QJsonObject body = sent.isEmpty() ? QJsonObject() : sent.last().json().toObject();
    std::printf("rudizov_ms=%.0f\nmedian_ms=%.0f\nslowest_ms=%.0f\n", latencies.front(),
                median(std::vector<double>(latencies.begin() + 1, latencies.end())),
                *std::max_element(latencies.begin(), latencies.end()));
    std::printf("halo=%s\n", haloShown ? "shown" : "none");
    std::printf("picture=%s\nscreen_lines=%lld\nrequests=%lld\n",
                body.contains(QStringLiteral("imageBase64")) ? "yes" : "no",
                qlonglong(body.value(QStringLiteral("screenText")).toArray().size()), qlonglong(sent.size()));
    return 0;
}

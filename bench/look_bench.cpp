// look-bench [LOOKS] [--wait-ms N] [--app PATH]: the look's latency on an X display of the bench's own (1600x1000,
// openbox, a window of known text under the pointer), with the built application started as at login in a temporary
// home. N ms after the launch has finished (default 2000), the look key (control+alt+space) is tapped through the XTEST
// extension and the time until the ask box's window is mapped is taken; Escape closes the box and the next look
// starts once the look's panels are gone. The first look after launch and LOOKS later ones (default 20).
// Prints first_ms= and median_ms= (key press to the ask box mapped), then the capture's share the app logged for
// the same looks: first_capture_ms= and median_capture_ms=, and where the time went (first_split, median_split: the
// key's wait for the look, capture, panels until the ask box was shown, the mapping after). Goal: every look within 100
// ms. --app measures another build of the application (an earlier one, for a before and after).
#include "BenchDesk.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

using namespace BenchDesk;

namespace {

constexpr xcb_keysym_t spaceKey = 0x0020;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Options options = Options::read(argc, argv, 20);
    const int looks = options.runs;
    Desk desk;
    const TempHome &home = desk.home();
    // Nothing is asked of the server: a closed port keeps the app off the network.
    if (const std::optional<QString> problem = desk.open(options, spaceKey, QStringLiteral("http://127.0.0.1:9")))
        return fail(qPrintable(*problem), home);
    Display &screen = *desk.screen;

    const QList<QByteArray> panels{QByteArrayLiteral("Ask"), QByteArrayLiteral("Halo"), QByteArrayLiteral("Answer"),
                                   QByteArrayLiteral("Thinking")};
    std::vector<double> latencies;
    for (int look = 0; look <= looks; ++look) {
        const qsizetype closed = home.logText().count(QStringLiteral("quibra closed by esc"));
        const Steady::time_point pressed = screen.tapWithControlAlt(spaceKey);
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
    return 0;
}

// The Today page while customising: the widget board with all twelve cards framed, on the software renderer.
// drag_slowest_frame_ms=: one card dragged from the first column through the second to its foot and back to where it
// started, each pointer step with the board's reorder, the cards making room and the page's window drawn (goal 32 ms).
// reorder_write_ms=: from a step that moves the card to "todayLayoutV1" written to the settings database, the median
// over the steps that changed the layout (goal 2 ms).
#include "HomeScene.h"
#include "PageBench.h"
#include "PageBenchRig.h"
#include "QmlHarness.h"
#include "TodayBenchCards.h"
#include "TodayPageModel.h"
#include "TodayPages.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

QPointF centreIn(QQuickItem *item, QQuickItem *board)
{
    return item->mapToItem(board, QPointF(item->width() / 2, item->height() / 2));
}

} // namespace

int main(int argc, char **argv)
{
    PageBenchApplication app(argc, argv);
    PageBenchRig rig;
    rig.motion.setReduceMotion(true); // every frame shows where the cards stand at that step
    if (!rig.drawHome())
        return 1;
    EssenceLedger essence(rig.defaults, rig.clock);
    TodayStore days(rig.defaults, rig.clock, rig.home.paths(), essence);
    KeptDays kept(rig.defaults, rig.clock, days);
    AccountabilityStore commitments({rig.defaults, rig.clock, days, essence, kept});
    TodayBenchCards cards(rig, days, essence, kept, commitments);
    TodayPageModel page({cards.layout, days, essence, cards.wisdom, cards.stats, rig.defaults, rig.clock,
                         [&](bool evening) { return cards.journal.card(evening, days, rig.clock); }, [] { return 0; },
                         [] { return u"Vellmora"_s; }, u"en_US"_s});
    TodayPageParts parts(cards.parts(page));
    cards.layout.setEditing(true);

    QQuickWindow window;
    window.resize(1000, 1100); // as the home window shows a page; the board runs on below the fold
    const std::unique_ptr<QObject> view = showPage(rig.engine, window, TodayPages::page().source, &parts);
    if (!view)
        return 1;
    QQuickItem *widgets = QmlHarness::visualItem(window.contentItem(), u"todayWidgets"_s);
    QQuickItem *tasks = widgets ? QmlHarness::visualItem(widgets, u"boardCard-tasks"_s) : nullptr;
    QQuickItem *slipping = widgets ? QmlHarness::visualItem(widgets, u"boardCard-slipping"_s) : nullptr;
    if (!tasks || !slipping) {
        std::fprintf(stderr, "the page shows no board with the tasks and slipping cards\n");
        return 1;
    }

    // Across to the second column, down to its foot, back across and up to the start.
    const QPointF start = centreIn(tasks, widgets);
    const QPointF across(centreIn(slipping, widgets).x(), start.y());
    const QPointF foot(across.x(), widgets->height() + 40);
    std::vector<QPointF> path;
    const auto walk = [&](QPointF from, QPointF to, int steps) {
        for (int step = 1; step <= steps; ++step)
            path.push_back(from + (to - from) * step / steps);
    };
    walk(start, across, 20);
    walk(across, foot, 40);
    walk(foot, QPointF(start.x(), foot.y()), 20);
    walk(QPointF(start.x(), foot.y()), start, 40);

    QElapsedTimer written;
    std::vector<double> writes;
    QObject::connect(&rig.defaults, &Defaults::changed, [&](const QString &key) {
        if (key == TodayLayout::key)
            writes.push_back(milliseconds(written));
    });
    double slowest = 0;
    for (const QPointF &pointer : path) {
        QElapsedTimer frame;
        frame.start();
        written.start();
        cards.board.drag(start, pointer);
        window.grabWindow();
        // A card that changed columns leaves its old view to be deleted, as the event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        slowest = std::max(slowest, milliseconds(frame));
    }
    cards.board.drop();
    if (writes.empty()) {
        std::fprintf(stderr, "the drag moved nothing\n");
        return 1;
    }
    std::sort(writes.begin(), writes.end());
    std::printf("drag_slowest_frame_ms=%.2f (goal <= 32)\n", slowest);
    std::printf("reorder_write_ms=%.2f (goal <= 2) over %zu of %zu steps\n", writes[writes.size() / 2], writes.size(),
                path.size());
    return 0;
}

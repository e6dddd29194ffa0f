#pragma once

#include "Defaults.h"
#include "QmlHarness.h"
#include "TodayLayout.h"
#include "WidgetBoard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

// One card of the widget board shown in the window dragged from the first column across to the second, down to its
// foot, back across and up to where it started, each pointer step with the board's reorder, the cards making room and
// the window drawn. Prints drag_slowest_frame_ms= (goal 32) and reorder_write_ms=, the median time from a step that
// moved the card to "todayLayoutV1" written (goal 2). The exit status.
inline int benchBoardDrag(QQuickWindow &window, WidgetBoard &board, Defaults &defaults)
{
    const auto milliseconds = [](const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; };
    QQuickItem *widgets = QmlHarness::visualItem(window.contentItem(), QStringLiteral("todayWidgets"));
    QQuickItem *tasks = widgets ? QmlHarness::visualItem(widgets, QStringLiteral("boardCard-tasks")) : nullptr;
    QQuickItem *slipping = widgets ? QmlHarness::visualItem(widgets, QStringLiteral("boardCard-slipping")) : nullptr;
    if (!tasks || !slipping) {
        std::fprintf(stderr, "the page shows no board with the tasks and slipping cards\n");
        return 1;
    }
    const auto centre = [&](QQuickItem *item) {
        return item->mapToItem(widgets, QPointF(item->width() / 2, item->height() / 2));
    };
    const QPointF start = centre(tasks);
    const QPointF across(centre(slipping).x(), start.y());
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
    const QMetaObject::Connection watch = QObject::connect(&defaults, &Defaults::changed, [&](const QString &key) {
        if (key == TodayLayout::key)
            writes.push_back(milliseconds(written));
    });
    double slowest = 0;
    for (const QPointF &pointer : path) {
        QElapsedTimer frame;
        frame.start();
        written.start();
        board.drag(start, pointer);
        window.grabWindow();
        // What a step leaves to be deleted goes, as the event loop would delete it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        slowest = std::max(slowest, milliseconds(frame));
    }
    board.drop();
    QObject::disconnect(watch);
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

// The widget board while customising: all twelve widgets framed on the software renderer. drag_slowest_frame_ms=:
// one card dragged from the first column through the second to its foot and back to where it started, each
// pointer step with the board's reorder, the cards making room and the frame drawn (goal 32 ms).
// reorder_write_ms=: from a step that moves the card to "todayLayoutV1" written to the settings database, the
// median over the steps that changed the layout (goal 2 ms).
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "HomeScene.h"
#include "PageBench.h"
#include "QmlHarness.h"
#include "SqliteDefaults.h"
#include "TempHome.h"
#include "TodayLayout.h"
#include "WidgetBoard.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Each card a glass card of a few lines and a bar, about as much to draw as the Today cards.
const QByteArray boardView = R"(
    import VellmoraQuibra.Design
    import QtQuick
    import VellmoraQuibra.Home.Today
    Rectangle {
        required property WidgetBoard board
        color: Appearance.card
        TodayWidgets {
            x: 20
            y: 20
            width: parent.width - 40
            viewModel: parent.board
            card: Component {
                Glass {
                    property string widget
                    eyebrow: widget
                    Text { text: "A line of the card for " + parent.parent.widget; font: Font.serif(22); color: Appearance.goldSoft }
                    Text { width: parent.width; wrapMode: Text.Wrap; text: "Two short lines of what the card says, as the cards of the day do."; font: Font.sans(12) }
                    Rectangle { width: parent.width; height: 6; radius: 3; color: Appearance.gold }
                }
            }
        }
    })";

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
    TempHome home;
    SqliteDefaults defaults(home.paths().settingsDatabase());
    FakeMotionSettings motion;
    motion.setReduceMotion(true); // every frame shows where the cards stand at that step
    DesignSystem design(defaults, motion);
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    if (const std::optional<QString> error = drawHomeScene(engine)) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return 1;
    }

    TodayLayout layout(defaults);
    layout.setEditing(true);
    WidgetBoard board(layout);
    QQuickWindow window;
    window.resize(760, 1500);
    QQmlComponent component(&engine);
    component.setData(boardView, QUrl(u"qrc:/bench/board.qml"_s));
    std::unique_ptr<QObject> root(component.createWithInitialProperties({{u"board"_s, QVariant::fromValue(&board)}}));
    auto *item = qobject_cast<QQuickItem *>(root.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(window.size()));
    window.show();
    QCoreApplication::processEvents();
    window.grabWindow();

    QQuickItem *widgets = QmlHarness::visualItem(item, u"todayWidgets"_s);
    QQuickItem *tasks = widgets ? QmlHarness::visualItem(widgets, u"boardCard-tasks"_s) : nullptr;
    QQuickItem *slipping = widgets ? QmlHarness::visualItem(widgets, u"boardCard-slipping"_s) : nullptr;
    if (!tasks || !slipping) {
        std::fprintf(stderr, "the board shows no tasks or slipping card\n");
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
    QObject::connect(&defaults, &Defaults::changed, [&](const QString &key) {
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
        slowest = std::max(slowest, milliseconds(frame));
    }
    board.drop();
    if (writes.empty()) {
        std::fprintf(stderr, "the drag moved nothing\n");
        return 1;
    }
    std::sort(writes.begin(), writes.end());
    std::printf("drag_slowest_frame_ms=%.2f\n", slowest);
    std::printf("reorder_write_ms=%.2f\n", writes[writes.size() / 2]);
    std::printf("reorder_writes=%zu of %zu steps\n", writes.size(), path.size());
    return 0;
}

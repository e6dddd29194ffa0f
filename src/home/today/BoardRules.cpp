/*
 * Decides from reported frames, holding no state, which cards a column shows, which slot a drag
 * points at and how far the dragged card is drawn from its slot. reorder picks a column by x, then
 * a neighbour by y, and drops the result when it matches the widget's present place. Neighbour and
 * present place both go through shown, so they agree about hidden cards.
 */
#include "BoardRules.h"

#include <cmath>

namespace BoardRules {

QList<TodayWidget> shown(const QList<TodayWidget> &column, const std::set<TodayWidget> &hidden, bool editing)
{
    QList<TodayWidget> list;
    for (TodayWidget widget : column) {
        if (editing || !hidden.contains(widget))
            list.append(widget);
    }
    return list;
}

std::optional<Place> reorder(const QList<QList<TodayWidget>> &columns, const std::set<TodayWidget> &hidden,
                             bool editing, const Frames &frames, TodayWidget widget, QPointF pointer)
{
    std::optional<int> target;
    double nearest = 0;
    for (const auto &[column, frame] : frames.columns) {
        const double distance = std::abs(frame.center().x() - pointer.x());
        if (!target || distance < nearest) {
            target = column;
            nearest = distance;
        }
    }
    // The column numbers come from the frames, not from the layout, so the chosen one is checked
    // before it serves as an index.
    if (!target || *target < 0 || *target >= columns.size())
        return std::nullopt;

    std::optional<TodayWidget> before;
    for (TodayWidget other : shown(columns[*target], hidden, editing)) {
        if (other == widget)
            continue;
        const auto frame = frames.cards.find(other);
        if (frame == frames.cards.end() || frame->second.center().y() > pointer.y()) {
            before = other;
            break;
        }
    }

    std::optional<int> current;
    for (int column = 0; column < columns.size() && !current; ++column) {
        if (columns[column].contains(widget))
            current = column;
    }
    std::optional<TodayWidget> next;
    const QList<TodayWidget> targetShown = shown(columns[*target], hidden, editing);
    const qsizetype at = targetShown.indexOf(widget);
    if (at >= 0 && at + 1 < targetShown.size())
        next = targetShown[at + 1];
    // Dragging B in A, B, C with the pointer between the centres of A and C gives before = C and
    // next = C, so nothing is returned.
    if (current == target && next == before)
        return std::nullopt;
    return Place{*target, before};
}

QPointF dragOffset(const Frames &frames, TodayWidget widget, QPointF pointer, QPointF grab)
{
    const auto frame = frames.cards.find(widget);
    if (frame == frames.cards.end())
        return {};
    // The card's centre belongs at pointer - grab: with pointer y 90, grab y 5 and a slot centre
    // at 60, the offset is 25.
    return pointer - grab - frame->second.center();
}

} // namespace BoardRules

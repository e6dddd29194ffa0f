#pragma once

#include "TodayWidget.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <map>
#include <optional>
#include <set>

// Where a dragged card belongs on the widget board, decided from the frames its cards and columns last reported, all
// in the board's own coordinates (origin at its top-left corner, y growing downward).
namespace BoardRules {

struct Frames
{
    std::map<TodayWidget, QRectF> cards;
    std::map<int, QRectF> columns;
};

// A place in the layout: the column, and the widget to stand in front of (none: the column's end).
struct Place
{
    int column = 0;
    std::optional<TodayWidget> before;
    bool operator==(const Place &other) const = default;
};

// The widgets of a column the board shows: every one while editing, else those not hidden.
QList<TodayWidget> shown(const QList<TodayWidget> &column, const std::set<TodayWidget> &hidden, bool editing);

// Where the widget goes for the pointer: the column whose centre is strictly nearest by x (a tie keeps the first),
// in front of the first other card whose centre lies below the pointer (an unreported card counts as below).
// Nothing when no column has reported, the column is not in the layout, or the widget already stands there, so a
// drag that stays within one slot changes and writes nothing.
std::optional<Place> reorder(const QList<QList<TodayWidget>> &columns, const std::set<TodayWidget> &hidden,
                             bool editing, const Frames &frames, TodayWidget widget, QPointF pointer);

// How far the dragged card is drawn from its slot so that the point taken hold of stays under the pointer; grab is
// that point's offset from the card's centre when the drag began. Zero for a card whose frame is not known.
QPointF dragOffset(const Frames &frames, TodayWidget widget, QPointF pointer, QPointF grab);

} // namespace BoardRules

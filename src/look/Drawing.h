#pragma once

#include "ScreenInfo.h"

#include <QList>
#include <QPointF>
#include <QRectF>

// The user's drawing of a held look: the screen the canvas covered and its strokes, in points of that screen from
// its top-left corner.
struct Drawing
{
    ScreenInfo screen;
    QList<QList<QPointF>> strokes;

    // The smallest box around every point of every stroke, without margin; the zero box without points.
    QRectF bounds() const;
    int strokeCount() const { return int(strokes.size()); }

    bool operator==(const Drawing &other) const = default;
};

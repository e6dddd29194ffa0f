#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QSizeF>

class DayRhythm;

// The day drawn as an arch: where a moment stands between the morning (06:00) and the user's evening time, and the
// curve the arch, its sky, its stations and the light for "now" are placed on.
namespace DayArc {

// The morning opens this many seconds after the start of the local day, so on a day whose clocks change in the
// night it opens at 05:00 or 07:00 on the wall clock.
inline constexpr qint64 morningSeconds = 21600;
// The curve is drawn as this many straight segments.
inline constexpr int segments = 60;

// The moment's place on its own day from 0 (the morning or earlier) to 1 (the evening or later). A day whose evening
// comes less than a second after the morning counts seconds unscaled.
double fraction(const QDateTime &now, const QDateTime &evening);
double fraction(const QDateTime &now, const DayRhythm &rhythm);

// The quadratic curve in a rectangle of the size from (30, h − 40) over (w / 2, −0.05 h) to (w − 30, h − 40), at
// parameter t; its x grows evenly with t.
QPointF point(QSizeF size, double t);
// The curve from its start to parameter to: its points at t = i × to / 60 for i = 0 … 60 (the whole arch for 1).
QList<QPointF> curve(QSizeF size, double to);
// The sky up to parameter to: the travelled curve, down to the baseline and back along it to the start (a closed
// outline); no points for to at or below 0.
QList<QPointF> sky(QSizeF size, double to);

} // namespace DayArc

#pragma once

#include <QPainterPath>

// Parts of a path by length, for strokes that show only a stretch of an outline. Curves are
// measured on their flattened form.
namespace PathTrim {

// The length of all subpaths together, closing segments included.
qreal length(const QPainterPath &path);

// The stretch between two fractions of the whole length (clamped to 0..1, from < to), as open
// subpaths in path order; empty when the stretch is empty or the path has no length.
QPainterPath trimmed(const QPainterPath &path, qreal from, qreal to);

} // namespace PathTrim

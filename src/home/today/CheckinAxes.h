#pragma once

#include "TodayKinds.h"

#include <QList>
#include <QString>

// The rows of a check-in form: the four axes in the order they are shown, each with its translated title and hint,
// and which of the five rating circles a rating marks. The Ridid card's form and every other view that rates the
// axes draw their rows from here.
namespace CheckinAxes {

inline constexpr int steps = 5;

QString title(TodayAxis axis);
QString hint(TodayAxis axis);
// Circle n of five is marked when the rating is at least n: a stored rating above the scale marks all five, one
// below it none.
QList<bool> marks(int rating);

} // namespace CheckinAxes

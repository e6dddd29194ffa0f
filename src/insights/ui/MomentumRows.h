#pragma once

#include <QString>
#include <QVariantList>

#include <optional>

class TodayStore;

// The momentum detail's rows: the day, the week and the month, each with its kept days against the period before
// and the change of the Ridid score.
namespace MomentumRows {

// {period, name, kept, span, before, delta, fill, mark} for Daily, Weekly and Monthly, in this order: period the
// period's own name, name translated.
QVariantList rows(const TodayStore &store);
// "+0", "+4", "-3", or "—" without a change.
QString deltaText(std::optional<int> delta);
// The showing-up bar: the filled fraction, kept of the span (a span below 2 counts as 1), and where the mark of the
// period before stands, a fraction of the width; -1 for no mark (a span below 2).
double barFill(int kept, int span);
double barMark(int before, int span);

} // namespace MomentumRows

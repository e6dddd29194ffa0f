/*
 * Builds one row for each entry of a fixed table of periods, each from its own read of the day
 * store, and formats the change and the bar's two fractions. MomentumCardModel calls the same
 * helpers, so the card and the rows agree.
 */
#include "MomentumRows.h"

#include "Momentum.h"

#include "Language.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct Row
{
    Momentum::Period period;
    const char *name; // the period's name, to translate
};

// The order here is the order of the rows and of the card's period segments.
constexpr Row periods[] = {
    {Momentum::Period::Day, QT_TRID_NOOP("Daily")},
    {Momentum::Period::Week, QT_TRID_NOOP("Weekly")},
    {Momentum::Period::Month, QT_TRID_NOOP("Monthly")},
};

} // namespace

QVariantList MomentumRows::rows(const TodayStore &store)
{
    QVariantList list;
    for (const Row &row : periods) {
        const Momentum::Read read = Momentum::read(row.period, store);
        list.append(QVariantMap{{u"period"_s, Momentum::name(row.period)},
                                {u"name"_s, ::tr(row.name)},
                                {u"kept"_s, read.kept},
                                {u"span"_s, read.span},
                                {u"before"_s, read.keptBefore},
                                {u"delta"_s, deltaText(read.delta)},
                                {u"fill"_s, barFill(read.kept, read.span)},
                                {u"mark"_s, barMark(read.keptBefore, read.span)}});
    }
    return list;
}

QString MomentumRows::deltaText(std::optional<int> delta)
{
    if (!delta)
        return u"—"_s;
    // The number brings its own minus sign.
    return *delta >= 0 ? u'+' + QString::number(*delta) : QString::number(*delta);
}

double MomentumRows::barFill(int kept, int span)
{
    // 5 kept of 7 fills about 0.71; a span of 1 leaves the bar either empty or full.
    return std::clamp(double(kept) / double(span >= 2 ? span : 1), 0.0, 1.0);
}

double MomentumRows::barMark(int before, int span)
{
    // -1 lies outside the bar's 0 to 1, so it cannot be taken for a mark at the start.
    return span >= 2 ? std::clamp(double(before) / double(span), 0.0, 1.0) : -1;
}

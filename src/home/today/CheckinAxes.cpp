/*
 * Supplies the wording of the check-in axes and turns a rating into a row of marked circles; title
 * and hint read one table and translate at the call.
 */
#include "CheckinAxes.h"

#include "Language.h"

namespace CheckinAxes {

namespace {

struct Words
{
    const char *title;
    const char *hint;
};

Words words(TodayAxis axis)
{
    switch (axis) {
    case TodayAxis::Stability:
        return {QT_TRID_NOOP("Stability"), QT_TRID_NOOP("Sleep, baseline, steadiness")};
    case TodayAxis::Execution:
        return {QT_TRID_NOOP("Execution"), QT_TRID_NOOP("Action, follow-through")};
    case TodayAxis::Regulation:
        return {QT_TRID_NOOP("Regulation"), QT_TRID_NOOP("Composure under load")};
    case TodayAxis::Closure:
        return {QT_TRID_NOOP("Closure"), QT_TRID_NOOP("Finishing what you opened")};
    }
    // The switch covers the four axes without a default; reaching this point with any other value
    // is undefined behaviour.
    Q_UNREACHABLE();
    return {};
}

} // namespace

QString title(TodayAxis axis)
{
    return ::tr(words(axis).title);
}

QString hint(TodayAxis axis)
{
    return ::tr(words(axis).hint);
}

QList<bool> marks(int rating)
{
    QList<bool> marked;
    // A rating of 3 gives true, true, true, false, false.
    for (int step = 1; step <= steps; ++step)
        marked.append(rating >= step);
    return marked;
}

} // namespace CheckinAxes

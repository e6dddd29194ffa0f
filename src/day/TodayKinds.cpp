/*
 * Translates outcomes, axes and periods to their stored texts and back. The rawValue() switches
 * are the one place where the texts are spelled; the reverse lookups try each candidate through
 * them, so the two directions cannot drift apart.
 */
#include "TodayKinds.h"

namespace TodayKinds {

QString rawValue(TodayOutcome outcome)
{
    switch (outcome) {
    case TodayOutcome::Kept:
        return QStringLiteral("kept");
    case TodayOutcome::Half:
        return QStringLiteral("half");
    case TodayOutcome::LetGo:
        return QStringLiteral("letGo");
    }
    // Reached only by a number cast to the enum that matches no case. Leaving out a default lets
    // the compiler warn when a new case is not handled.
    return {};
}

QString rawValue(TodayAxis axis)
{
    switch (axis) {
    case TodayAxis::Stability:
        return QStringLiteral("stability");
    case TodayAxis::Execution:
        return QStringLiteral("execution");
    case TodayAxis::Regulation:
        return QStringLiteral("regulation");
    case TodayAxis::Closure:
        return QStringLiteral("closure");
    }
    return {};
}

QString rawValue(TodayPeriod period)
{
    switch (period) {
    case TodayPeriod::Day:
        return QStringLiteral("day");
    case TodayPeriod::Week:
        return QStringLiteral("week");
    case TodayPeriod::Month:
        return QStringLiteral("month");
    case TodayPeriod::Year:
        return QStringLiteral("year");
    }
    return {};
}

std::optional<TodayOutcome> outcome(const QString &raw)
{
    // A new outcome must be added to this list too, or its stored text would not be recognised.
    // The comparison is exact, so "Kept" finds nothing.
    for (auto candidate : {TodayOutcome::Kept, TodayOutcome::Half, TodayOutcome::LetGo}) {
        if (rawValue(candidate) == raw)
            return candidate;
    }
    return std::nullopt;
}

std::optional<TodayAxis> axis(const QString &raw)
{
    // Goes through allAxes(), so an axis missing from that list cannot be read back from its text.
    for (auto candidate : allAxes()) {
        if (rawValue(candidate) == raw)
            return candidate;
    }
    return std::nullopt;
}

std::optional<TodayPeriod> period(const QString &raw)
{
    for (auto candidate : allPeriods()) {
        if (rawValue(candidate) == raw)
            return candidate;
    }
    return std::nullopt;
}

QList<TodayAxis> allAxes()
{
    return {TodayAxis::Stability, TodayAxis::Execution, TodayAxis::Regulation, TodayAxis::Closure};
}

QList<TodayPeriod> allPeriods()
{
    return {TodayPeriod::Day, TodayPeriod::Week, TodayPeriod::Month, TodayPeriod::Year};
}

QString adjective(TodayPeriod period)
{
    // Day is the exception because adding "ly" to its raw text would give "dayly".
    return period == TodayPeriod::Day ? QStringLiteral("daily") : rawValue(period) + QStringLiteral("ly");
}

int days(TodayPeriod period)
{
    switch (period) {
    case TodayPeriod::Day:
        return 1;
    case TodayPeriod::Week:
        return 7;
    // A month and a year are fixed lengths here, whatever the calendar says.
    case TodayPeriod::Month:
        return 30;
    case TodayPeriod::Year:
        return 365;
    }
    return 1;
}

} // namespace TodayKinds

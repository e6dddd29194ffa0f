/*
 * Walks back through the day store from the local date of the given moment, turns each evening
 * that served the value into credit and scales the sum to a fill. It keeps no state, so the same
 * days, value and moment give the same result.
 */
#include "ValueServed.h"

#include "TodayStore.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ValueServed {

namespace {

double creditFor(const std::optional<QString> &outcome)
{
    if (outcome == u"kept"_s)
        return 1.0;
    if (outcome == u"letGo"_s)
        return 0.25;
    return 0.5; // "half", and an evening not closed yet (or an outcome this version does not know)
}

} // namespace

Result compute(const TodayStore &today, const QString &value, const QDateTime &now)
{
    const QDate current = now.toLocalTime().date();
    const QMap<QString, TodayStore::Day> &days = today.days();
    double credit = 0;
    Result result;
    for (int offset = 0; offset < windowDays; ++offset) {
        const auto found = days.constFind(TodayStore::dayKey(current.addDays(-offset)));
        if (found == days.cend())
            continue;
        const TodayStore::Day &day = found.value();
        if (!day.intention || !day.intentionServes || day.intentionServes->compare(value, Qt::CaseInsensitive) != 0)
            continue;
        ++result.days;
        credit += creditFor(day.outcome);
    }
    // Two kept days, a half and a let go give 2.75 credit and a fill of about 0.39; ten kept days
    // stop at 1.
    result.fill = std::min(credit / fullCredit, 1.0);
    return result;
}

} // namespace ValueServed

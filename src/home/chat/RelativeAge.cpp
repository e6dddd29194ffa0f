/*
 * Words the time between two moments as an age in the given language, using the largest unit that
 * fits, and gives an empty string when ICU reports an error.
 */
#include "RelativeAge.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <memory>

QString RelativeAge::text(const QDateTime &then, const QDateTime &now, const QString &localeName)
{
    // A moment later than now counts as 0 seconds old.
    const qint64 seconds = std::max<qint64>(0, then.secsTo(now));
    struct Step
    {
        qint64 seconds;
        URelativeDateTimeUnit unit;
    };
    // Largest first, because the loop stops at the first unit that fits.
    static constexpr Step steps[] = {{365 * 86400, UDAT_REL_UNIT_YEAR}, {30 * 86400, UDAT_REL_UNIT_MONTH},
                                     {7 * 86400, UDAT_REL_UNIT_WEEK},   {86400, UDAT_REL_UNIT_DAY},
                                     {3600, UDAT_REL_UNIT_HOUR},        {60, UDAT_REL_UNIT_MINUTE}};
    double amount = double(seconds);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const Step &step : steps) {
        if (seconds >= step.seconds) {
            // Whole units only: 13 days are 1 week, 90 minutes 1 hour.
            amount = double(seconds / step.seconds);
            unit = step.unit;
            break;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(localeName.toUtf8().constData());
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString out;
    // ICU takes a negative offset as the past.
    formatter.format(-amount, unit, out, status);
    if (U_FAILURE(status))
        return {};
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}

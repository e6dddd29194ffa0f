/*
 * Picks the largest unit that fits the elapsed seconds and lets ICU word it in the requested
 * language, giving an empty text when ICU reports a failure.
 */
#include "RelativeAge.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <memory>

QString RelativeAge::text(const QDateTime &then, const QDateTime &now, const QString &localeName)
{
    // A moment later than now counts as zero seconds ago.
    const qint64 seconds = std::max<qint64>(0, then.secsTo(now));
    struct Step
    {
        qint64 seconds;
        URelativeDateTimeUnit unit;
    };
    // Must stay ordered from largest to smallest, as the first match wins. Months and years are
    // fixed lengths of 30 and 365 days.
    static constexpr Step steps[] = {{365 * 86400, UDAT_REL_UNIT_YEAR}, {30 * 86400, UDAT_REL_UNIT_MONTH},
                                     {7 * 86400, UDAT_REL_UNIT_WEEK},   {86400, UDAT_REL_UNIT_DAY},
                                     {3600, UDAT_REL_UNIT_HOUR},        {60, UDAT_REL_UNIT_MINUTE}};
    double amount = double(seconds);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const Step &step : steps) {
        if (seconds >= step.seconds) {
            // Integer division drops the remainder: 100 days give 3 months, 13 days give 1 week.
            amount = double(seconds / step.seconds);
            unit = step.unit;
            break;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    // The C locale has no plural rules of its own; its texts are English.
    const QString name = localeName.isEmpty() || localeName == QLatin1String("C") ? QStringLiteral("en") : localeName;
    const icu::Locale locale(name.toUtf8().constData());
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString out;
    // ICU takes negative amounts as past, so -1 day reads "yesterday" in English.
    formatter.format(-amount, unit, out, status);
    if (U_FAILURE(status))
        return {};
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}

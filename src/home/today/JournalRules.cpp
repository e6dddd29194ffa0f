/*
 * Stateless rules for journal answers and dates. Date texts come from an ICU pattern fitted to the
 * locale, with ISO dates as the fallback.
 */
#include "JournalRules.h"

#include "Text.h"

#include <QTimeZone>

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace JournalRules {

bool filled(const std::optional<QStringList> &answers)
{
    // A missing list and an empty one both count as not written.
    return answers && std::any_of(answers->cbegin(), answers->cend(),
                                  [](const QString &answer) { return !Text::isSpaceBlank(answer); });
}

bool isEvening(const QDateTime &now)
{
    // 16:59 is still morning, 17:00 is evening, and midnight starts the morning half again.
    return now.toLocalTime().time().hour() >= 17;
}

QStringList weekdayDates(const QList<QDate> &days, const QString &localeName)
{
    // "C" names no language, so it is read as English, like an empty name.
    const QString name = localeName.isEmpty() || localeName == QLatin1String("C") ? QStringLiteral("en") : localeName;
    const icu::Locale locale(name.toUtf8().constData());
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    std::unique_ptr<icu::SimpleDateFormat> format;
    if (U_SUCCESS(status)) {
        const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(u"EEEEMMMd"), status);
        if (U_SUCCESS(status))
            format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    }
    QStringList texts;
    for (const QDate &day : days) {
        // A failed setup turns the entire list into ISO dates; each day still gets one text, so
        // callers can match by position.
        if (!format || U_FAILURE(status)) {
            texts.append(day.toString(Qt::ISODate));
            continue;
        }
        // Noon of the day, so no time zone moves it to another date.
        icu::UnicodeString out;
        // The formatter must use the zone the noon below is built in.
        format->setTimeZone(*icu::TimeZone::getGMT());
        format->format(UDate(QDateTime(day, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch()), out);
        // Both sides are UTF-16; the length is passed because the ICU buffer need not end in a
        // null.
        texts.append(QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length()));
    }
    return texts;
}

} // namespace JournalRules

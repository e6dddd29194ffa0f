/*
 * Words dates through ICU and times of day through QLocale. mediumDate() is the one-moment case of
 * mediumDates(), and hoursAndMinutes() strips the seconds from the locale's own pattern before
 * formatting with it.
 */
#include "TimeText.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace TimeText {

QStringList mediumDates(const QList<QDateTime> &moments, const QString &localeName)
{
    const QString name = localeName.isEmpty() || localeName == QLatin1String("C") ? QStringLiteral("en") : localeName;
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icu::Locale(name.toUtf8().constData())));
    QStringList dates;
    for (const QDateTime &at : moments) {
        // Without a formatter from ICU each moment still gets a text, its ISO date, so the result
        // matches the input one to one.
        if (!format) {
            dates.append(at.date().toString(Qt::ISODate));
            continue;
        }
        // A fresh string for each moment, because format() appends to what it is given.
        icu::UnicodeString out;
        format->format(UDate(at.toMSecsSinceEpoch()), out);
        dates.append(QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length()));
    }
    return dates;
}

QString mediumDate(const QDateTime &at, const QString &localeName)
{
    return mediumDates({at}, localeName).constFirst();
}

QString withoutSeconds(const QString &format)
{
    QString kept;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            // Quoted literal text (two quotes are one quote) is copied as it stands.
            const qsizetype end = format.indexOf(u'\'', i + 1);
            // A quote that is never closed runs to the end of the format.
            const qsizetype stop = end < 0 ? format.size() : end + 1;
            kept += format.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == u's' || c == u'z') {
            // Drop the field with the separator between it and the field before ("HH:mm:ss" → "HH:mm").
            while (!kept.isEmpty() && !kept.back().isLetter() && kept.back() != u'\'')
                kept.chop(1);
            // Takes the whole run of letters at once. In "h:mm:ss AP" the colon before ss is
            // chopped, ss is skipped and " AP" is copied, which gives "h:mm AP".
            while (i < format.size() && (format.at(i) == u's' || format.at(i) == u'z'))
                ++i;
            continue;
        }
        kept += c;
        ++i;
    }
    // Removing a field at either end can leave a space there.
    return kept.trimmed();
}

QString hoursAndMinutes(QTime time, const QLocale &locale)
{
    return locale.toString(time, withoutSeconds(locale.timeFormat(QLocale::ShortFormat)));
}

} // namespace TimeText

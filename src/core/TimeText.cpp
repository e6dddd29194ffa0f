#include "TimeText.h"

namespace TimeText {

QString withoutSeconds(const QString &format)
{
    QString kept;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            // Quoted literal text (two quotes are one quote) is copied as it stands.
            const qsizetype end = format.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? format.size() : end + 1;
            kept += format.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == u's' || c == u'z') {
            // Drop the field with the separator between it and the field before ("HH:mm:ss" → "HH:mm").
            while (!kept.isEmpty() && !kept.back().isLetter() && kept.back() != u'\'')
                kept.chop(1);
            while (i < format.size() && (format.at(i) == u's' || format.at(i) == u'z'))
                ++i;
            continue;
        }
        kept += c;
        ++i;
    }
    return kept.trimmed();
}

QString hoursAndMinutes(QTime time, const QLocale &locale)
{
    return locale.toString(time, withoutSeconds(locale.timeFormat(QLocale::ShortFormat)));
}

} // namespace TimeText

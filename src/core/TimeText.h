#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

// Times of day as the interface shows them.
namespace TimeText {

// The time in the locale's short format without seconds or fractions: "22:00", "10:00 PM". Some locales'
// short format (the C locale's "HH:mm:ss") carries seconds, which a time a person chose never needs.
QString hoursAndMinutes(QTime time, const QLocale &locale = QLocale());

// The moment's day in the abbreviated (ICU medium) date style of a locale ("Jan 15, 2026" in en_US), without the
// time; an empty or "C" locale name reads as English.
QString mediumDate(const QDateTime &at, const QString &localeName);
// The same for many moments, with one formatter (making one is far dearer than using it).
QStringList mediumDates(const QList<QDateTime> &moments, const QString &localeName);

// A time format (QLocale's pattern letters) with its seconds, fractions and their separators taken out.
QString withoutSeconds(const QString &format);

} // namespace TimeText

#pragma once

#include <QDateTime>
#include <QStringList>

#include <optional>

// The journal's shared rules, for the journal page and the Today page's status list.
namespace JournalRules {

// An answer list counts as written when it exists and holds an answer that is not blank after trimming spaces and
// tabs (a line break is content).
bool filled(const std::optional<QStringList> &answers);
// The evening half of the day begins at 17:00 local time.
bool isEvening(const QDateTime &now);
// Days with their full weekday, abbreviated month and day number, in the locale's order ("Tuesday, Mar 4").
QStringList weekdayDates(const QList<QDate> &days, const QString &localeName);

} // namespace JournalRules

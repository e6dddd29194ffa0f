/*
 * Words the question before a lock and the alert during one, both from the lock's end in local
 * time, and decides whether a quit may go ahead.
 */
#include "QuitDecision.h"

#include "Language.h"
#include "TimeText.h"

#include <QLocale>

QString QuitDecision::lockedUntilText(const QDateTime &end)
{
    return trf("Locked until %@", TimeText::hoursAndMinutes(end.toLocalTime().time()));
}

QString QuitDecision::lockQuestion(const QDateTime &end, const QDateTime &now)
{
    const QDateTime localEnd = end.toLocalTime();
    // Both days are taken in local time before they are compared. Asked at 23:30 on the 3rd, an
    // end at 07:00 on the 4th is tomorrow; asked at 00:30 on the 4th, the same end shows only its
    // time.
    const QDate today = now.toLocalTime().date();
    const QString time = TimeText::hoursAndMinutes(localEnd.time());
    if (localEnd.date() == today)
        return trf("Lock until %@?", time);
    if (localEnd.date() == today.addDays(1))
        return trf("Lock until tomorrow %@?", time);
    return trf("Lock until %1$@, %2$@?", QLocale().toString(localEnd.date(), QLocale::ShortFormat), time);
}

QuitDecision QuitDecision::decide(bool isLocked, bool systemIsQuitting, const std::optional<QDateTime> &lockedUntil)
{
    // Past this check lockedUntil holds a value, so it can be dereferenced below.
    if (!isLocked || systemIsQuitting || !lockedUntil)
        return {};
    Alert alert;
    alert.title = lockedUntilText(*lockedUntil);
    alert.text = ::tr("You locked your blocks. The Vellmora stays on until then.");
    return {false, alert};
}

/*
 * Refuses to quit while the lock holds and explains the refusal with an alert naming its end;
 * otherwise an empty result lets the quit go ahead.
 */
#include "QuitDecision.h"

#include "Language.h"

#include <QLocale>

QString QuitDecision::lockedUntilText(const QDateTime &end)
{
    return trf("Locked until %@", QLocale().toString(end.toLocalTime().time(), QLocale::ShortFormat));
}

QuitDecision QuitDecision::decide(bool isLocked, bool systemIsQuitting, const std::optional<QDateTime> &lockedUntil)
{
    if (!isLocked || systemIsQuitting || !lockedUntil)
        return {};
    Alert alert;
    alert.title = lockedUntilText(*lockedUntil);
    alert.text = ::tr("You locked your blocks. The Vellmora stays on until then.");
    return {false, alert};
}

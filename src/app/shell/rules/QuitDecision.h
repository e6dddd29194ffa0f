#pragma once

#include "AlertPresenter.h"

#include <QDateTime>

#include <optional>

// Whether the application may end now. While the self-lock runs it may not, unless the system itself is
// shutting down; the refusal comes with the alert that explains it.
struct QuitDecision
{
    bool terminate = true;
    std::optional<Alert> alert;

    static QuitDecision decide(bool isLocked, bool systemIsQuitting, const std::optional<QDateTime> &lockedUntil);
    // "Locked until %@" in the interface language, with the end's local time in the short format.
    static QString lockedUntilText(const QDateTime &end);
    // The question before a lock starts: its end's local time, and its day whenever that is not today (a lock
    // "till morning" asked for after midnight runs to the next morning, not this one).
    static QString lockQuestion(const QDateTime &end, const QDateTime &now);
};

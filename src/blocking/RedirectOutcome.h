#pragma once

#include <QString>

// How the user left the redirect panel: closed without a choice, off to the task they named, or with an aligned
// action.
enum class RedirectOutcome { Dismissed, Refocus, Aligned };

// The outcome as the log writes it: "dismissed", "refocus" or "aligned".
inline QString redirectOutcomeName(RedirectOutcome outcome)
{
    switch (outcome) {
    case RedirectOutcome::Dismissed:
        return QStringLiteral("dismissed");
    case RedirectOutcome::Refocus:
        return QStringLiteral("refocus");
    case RedirectOutcome::Aligned:
        return QStringLiteral("aligned");
    }
    return {};
}

/*
 * Picks the sentence for a billing failure by its kind. Only a refusal can show the server's own
 * words; a refusal without them and an unavailable checkout share the last text.
 */
#include "BillingErrorText.h"

#include "Language.h"

QString billingErrorText(const BillingError &error)
{
    using Kind = BillingError::Kind;
    switch (error.kind) {
    case Kind::NotReady:
        return ::tr("Not ready.");
    case Kind::SignedOut:
        return ::tr("Sign in first.");
    case Kind::Unreachable:
        return ::tr("Can't reach the Torvanel server.");
    case Kind::GemsClosed:
        return ::tr("Gem purchases aren't open yet. Try again soon.");
    case Kind::PlansClosed:
        return ::tr("Plans aren't open yet. Try again soon.");
    case Kind::PortalClosed:
        return ::tr("Billing isn't open yet.");
    case Kind::Refused:
        if (error.given)
            return *error.given;
        break;
    case Kind::Unavailable:
        break;
    }
    // Carries the HTTP status, so a status of 503 ends in "(HTTP 503)".
    return ::trf("Checkout is unavailable right now (HTTP %lld).", qint64(error.status));
}

#pragma once

#include <QString>

#include <optional>

// Why a gem checkout, a plan checkout or the billing portal did not open. It holds no words of ours, only the
// server's own where it gave them: the view that shows it chooses the text.
struct BillingError
{
    enum class Kind {
        NotReady,     // the billing actions are gone (the app is closing)
        SignedOut,    // no token to ask with
        Unreachable,  // no answer from the server
        GemsClosed,   // gem purchases aren't open yet
        PlansClosed,  // plan checkouts aren't open yet
        PortalClosed, // the billing portal isn't open yet
        Refused,      // the server said why, in `given`
        Unavailable,  // any other answer without a page to open; `status` is its HTTP status
    };

    Kind kind = Kind::Unavailable;
    std::optional<QString> given;
    int status = 0;

    static BillingError of(Kind kind) { return {kind, std::nullopt, 0}; }
    static BillingError refused(const QString &given) { return {Kind::Refused, given, 0}; }
    static BillingError unavailable(int status) { return {Kind::Unavailable, std::nullopt, status}; }

    bool operator==(const BillingError &) const = default;
};

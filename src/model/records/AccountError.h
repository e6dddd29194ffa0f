#pragma once

#include <QString>

#include <optional>

// Why a sign-in step failed. It holds no words of ours, only the authentication service's or the network's own
// where they were given: the view that shows it chooses the text (accountErrorText()).
struct AccountError
{
    enum class Kind {
        NotConfigured,     // this build has no authentication service
        Cancelled,         // the user cancelled the provider sign-in
        Connection,        // the request never got an answer; `given` is the network's own description
        Refused,           // the service said why, in `given`
        Failed,            // the service refused with `status` and no words
        NoAccount,         // no account uses that email
        CodeRejected,      // the code has expired or isn't right
        TooManyTries,      // the service asks to wait before the next code
        NoSession,         // the service's answer carried no session
        BrowserFailed,     // the browser could not be opened for the provider
        NoReturn,          // the provider sign-in came back without a code
        LinkWithoutCode,   // an e-mail link that carries no sign-in
        LinkFromElsewhere, // an e-mail link from another device or an older e-mail
        ShortCode,         // fewer than six digits were entered
        SyncFailed,        // a table request was refused with `status`
    };

    Kind kind = Kind::Failed;
    std::optional<QString> given;
    int status = 0;

    static AccountError of(Kind kind) { return {kind, std::nullopt, 0}; }
    static AccountError notConfigured() { return of(Kind::NotConfigured); }
    static AccountError cancelled() { return of(Kind::Cancelled); }
    static AccountError connection(const QString &given) { return {Kind::Connection, given, 0}; }
    static AccountError refused(const QString &given) { return {Kind::Refused, given, 0}; }
    static AccountError failed(Kind kind, int status) { return {kind, std::nullopt, status}; }

    bool operator==(const AccountError &other) const = default;
};

#pragma once

#include <QString>

// Why an account operation failed, with the text shown to the user.
struct AccountError
{
    enum class Kind {
        Server,        // the service refused, or the reply was unusable; text says why
        NotConfigured, // this build has no authentication service
        Cancelled,     // the user cancelled the provider sign-in
        Connection,    // the request never got an answer; text is the network's own description
    };

    Kind kind = Kind::Server;
    QString text;

    static AccountError server(const QString &text) { return {Kind::Server, text}; }
    static AccountError notConfigured() { return {Kind::NotConfigured, {}}; }
    static AccountError cancelled() { return {Kind::Cancelled, {}}; }
    static AccountError connection(const QString &text) { return {Kind::Connection, text}; }

    QString description() const
    {
        switch (kind) {
        case Kind::NotConfigured:
            return QStringLiteral("Sign-in isn't included in this build.");
        case Kind::Cancelled:
            return QStringLiteral("Sign-in was cancelled.");
        case Kind::Server:
        case Kind::Connection:
            break;
        }
        return text;
    }

    bool operator==(const AccountError &other) const = default;
};

#pragma once

#include <QJsonObject>
#include <QString>

#include <chrono>
#include <optional>

// The session in a token reply of the authentication service: both tokens, how long the access token
// lives and, when the reply names the user, the e-mail address. Pure, so outside data can be thrown at it.
struct SessionReply
{
    QString accessToken;
    QString refreshToken;
    std::chrono::seconds lifetime; // clamped
    std::optional<QString> email;

    // The lifetime when the reply gives none, or one that is not a number of seconds at all.
    static constexpr std::chrono::seconds defaultLifetime{3600};
    // The longest lifetime believed; a longer one is cut to it.
    static constexpr std::chrono::seconds longestLifetime{365 * 24 * 3600};

    static std::optional<SessionReply> parse(const QJsonObject &reply); // nullopt: no session in it

    // "expires_in" as a lifetime: a number of seconds, fractions dropped, at most longestLifetime; anything
    // else (missing, text, negative, not a number) gives defaultLifetime.
    static std::chrono::seconds lifetimeOf(const QJsonValue &expiresIn);
};

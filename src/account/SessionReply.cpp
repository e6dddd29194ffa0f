/*
 * Turns the JSON of a token reply into a session, or into nothing when either token is absent. The
 * lifetime has a check of its own, so an odd "expires_in" only changes how long the session is
 * taken to last and never costs the user the sign-in.
 */
#include "SessionReply.h"

#include "Json.h"

#include <QJsonValue>

#include <cmath>

std::chrono::seconds SessionReply::lifetimeOf(const QJsonValue &expiresIn)
{
    if (!expiresIn.isDouble())
        return defaultLifetime;
    const double seconds = expiresIn.toDouble();
    // Compared before any conversion: a double outside qint64's range must never be cast to it.
    if (std::isnan(seconds) || seconds < 0)
        return defaultLifetime;
    // Compared as doubles, so huge values end here: 1e300 gives 365 days, while 90.7 goes on and
    // becomes 90 seconds.
    if (seconds >= double(longestLifetime.count()))
        return longestLifetime;
    return std::chrono::seconds(qint64(seconds));
}

std::optional<SessionReply> SessionReply::parse(const QJsonObject &reply)
{
    const auto access = Json::toText(reply.value(QStringLiteral("access_token")));
    const auto refresh = Json::toText(reply.value(QStringLiteral("refresh_token")));
    if (!access || !refresh)
        return std::nullopt;

    SessionReply session{*access, *refresh, lifetimeOf(reply.value(QStringLiteral("expires_in"))), std::nullopt};
    const QJsonValue user = reply.value(QStringLiteral("user"));
    // A reply without a user object is still a session, with no address.
    if (user.isObject())
        session.email = Json::toText(user.toObject().value(QStringLiteral("email")));
    return session;
}

// The account service's token reply. Any bytes give a session or none; a session holds the two tokens
// the reply gave, and a lifetime that is never negative and never beyond the longest believed.
#include "FuzzSupport.h"

#include "SessionReply.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(Fuzz::bytes(data, size));
    if (!document.isObject())
        return 0;
    const QJsonObject reply = document.object();

    const std::optional<SessionReply> session = SessionReply::parse(reply);
    const QJsonValue access = reply.value(QLatin1String("access_token"));
    const QJsonValue refresh = reply.value(QLatin1String("refresh_token"));
    Fuzz::require(session.has_value() == (access.isString() && refresh.isString()),
                  "a session exactly when both tokens are texts");
    if (!session)
        return 0;
    Fuzz::require(session->accessToken == access.toString() && session->refreshToken == refresh.toString(),
                  "the tokens are the reply's");
    // The expiry is now plus the lifetime in milliseconds.
    Fuzz::require(session->lifetime >= std::chrono::seconds(0) && session->lifetime <= SessionReply::longestLifetime,
                  "the lifetime is between none and the longest believed");
    return 0;
}

/*
 * Sends one authorised JSON request and turns whatever comes back into an Outcome. send() builds
 * the request, stops early without a token, and hands a completed exchange to read(), which sorts
 * it by status and body into signed out, refused, silent or usable. A client then feeds the
 * Outcome to Status::take() and works on the reply, if there is one.
 */
#include "SocialRequest.h"

#include "HttpExchange.h"
#include "Language.h"
#include "RequestAuthoriser.h"
#include "Servers.h"

#include <QJsonDocument>
#include <QNetworkRequest>

QString socialErrorText(const SocialError &error)
{
    if (error.kind == SocialError::Kind::Unreachable)
        return tr("Can't reach the Torvanel server.");
    return error.message.value_or(tr("Something went wrong."));
}

// The error is only ever set here, so a later success does not wipe an earlier failure.
void SocialRequest::Status::take(const Outcome &outcome)
{
    if (outcome.signedOut)
        signedOut = *outcome.signedOut;
    if (outcome.error)
        error = outcome.error;
}

std::optional<QString> SocialRequest::text(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

// Only a JSON true counts; 1 or "true" reads as false.
bool SocialRequest::flag(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    return value.isBool() && value.toBool();
}

double SocialRequest::number(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    return value.isDouble() ? value.toDouble() : 0.0;
}

SocialRequest::Outcome SocialRequest::read(int status, const QByteArray &body, const QString &silentCode)
{
    // Tested before the body is parsed, so a 401 means signed out whatever it carries.
    if (status == 401)
        return Outcome{std::nullopt, true, std::nullopt};
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject object = document.isObject() ? document.object() : QJsonObject();
    const auto words = [&](QLatin1String key) { return text(object, key); };

    const bool succeeded = status >= 200 && status <= 299;
    // A non-2xx answer that does carry "ok" falls through to the check below, so a 409 with "ok":
    // false can still match the silent code.
    if (!succeeded && !object.contains(QLatin1String("ok"))) {
        std::optional<QString> said = words(QLatin1String("message"));
        if (!said)
            said = words(QLatin1String("error"));
        return Outcome{std::nullopt, false, SocialError{SocialError::Kind::Refused, said}};
    }
    const QJsonValue ok = object.value(QLatin1String("ok"));
    if (ok.isBool() && !ok.toBool()) {
        // An answer without a "code" holds no value here and so never equals silentCode, not even
        // an empty one.
        if (words(QLatin1String("code")) == silentCode)
            return Outcome{std::nullopt, false, std::nullopt};
        return Outcome{std::nullopt, false, SocialError{SocialError::Kind::Refused, words(QLatin1String("message"))}};
    }
    return Outcome{object, false, std::nullopt};
}

// Arguments are taken by value because the coroutine outlives the call expression; the objects
// Link refers to must live until it finishes.
QCoro::Task<SocialRequest::Outcome> SocialRequest::send(Link link, QByteArray method, QString path,
                                                        std::optional<QJsonObject> body, QUrlQuery query,
                                                        QString silentCode)
{
    QUrl url = Servers::url(link.server, path);
    if (!query.isEmpty())
        url.setQuery(query);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    co_await link.authoriser.apply(request);
    // The header's presence after apply() is the sign that a token was available.
    if (!request.hasRawHeader(QByteArrayLiteral("Authorization")))
        co_return Outcome{std::nullopt, true, std::nullopt};

    const QByteArray bytes = body ? QJsonDocument(*body).toJson(QJsonDocument::Compact) : QByteArray();
    const HttpExchange::Result exchange =
        co_await HttpExchange::send(link.network, link.clock, request, method, bytes, timeout);
    if (!exchange.connected())
        co_return Outcome{std::nullopt, false, SocialError{SocialError::Kind::Unreachable, std::nullopt}};
    co_return read(*exchange.status, exchange.body, silentCode);
}

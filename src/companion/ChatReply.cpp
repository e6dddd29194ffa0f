/*
 * Reads a chat answer's body into a ChatReply and names the reason when it holds no reply. parse()
 * has no failure of its own: what it cannot use stays empty, and failure() then works from the
 * code, the server's words and the status.
 */
#include "ChatReply.h"

#include "VellmoraTalk.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

std::optional<QString> text(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

} // namespace

ChatReply ChatReply::parse(QByteArrayView body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray());
    const QJsonObject object = document.isObject() ? document.object() : QJsonObject();
    ChatReply read;
    const QJsonValue ok = object.value(QLatin1String("ok"));
    if (ok.isBool() && ok.toBool())
        read.reply = text(object, QLatin1String("reply"));
    read.specialist = text(object, QLatin1String("specialistLabel"));
    // A support kind that VellmoraTalk does not know is dropped here, so it never reaches a
    // thread.
    if (const std::optional<QString> support = text(object, QLatin1String("support"));
        support && VellmoraTalk::supportFromRaw(*support))
        read.support = support;
    read.code = text(object, QLatin1String("code")).value_or(QString());
    read.error = text(object, QLatin1String("error"));
    return read;
}

// The code is tested before the status: "monthly_cap" arriving with status 429 gives MonthlyCap,
// not TooManyMessages.
Chat::Error ChatReply::failure(std::optional<int> status, bool timedOut) const
{
    using Kind = Chat::Error::Kind;
    if (code == QLatin1String("auth_required"))
        return {Kind::SignInNeeded, std::nullopt};
    if (code == QLatin1String("monthly_cap"))
        return {Kind::MonthlyCap, error};
    if (!status)
        return {timedOut ? Kind::TimedOut : Kind::NoConnection, std::nullopt};
    if (*status == 429)
        return {Kind::TooManyMessages, error};
    return {Kind::NoAnswer, error};
}

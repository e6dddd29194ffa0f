/*
 * Converts a commitment to and from its stored JSON object. Both directions must use the same four
 * member names, or saved entries stop loading.
 */
#include "Commitment.h"

#include "Json.h"

std::optional<Commitment> Commitment::fromJson(const QJsonValue &json, QString *error)
{
    const std::optional<QJsonObject> object = Json::toObject(json, error);
    if (!object)
        return std::nullopt;
    // Collects what the member readers report; the failure branch passes it on to the caller's
    // error under the root path "$".
    QString inner;
    const auto member = [&](const QString &name) { return object->value(name); };
    const std::optional<QString> id = Json::toId(member(QStringLiteral("id")), &inner);
    const std::optional<QString> text = Json::toText(member(QStringLiteral("text")), &inner);
    const std::optional<QDateTime> due = Json::toDate(member(QStringLiteral("due")), &inner);
    const std::optional<bool> done = Json::toBoolean(member(QStringLiteral("done")), &inner);
    // No member falls back to a default: an entry without "done" is refused, not read as open.
    if (!id || !text || !due || !done) {
        Json::fail(error, QStringLiteral("$"), inner);
        return std::nullopt;
    }
    return Commitment{*id, *text, *due, *done};
}

QJsonValue Commitment::toJson() const
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("due"), Json::fromDate(due)},
                       {QStringLiteral("done"), done}};
}

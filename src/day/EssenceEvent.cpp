/*
 * Converts an essence credit to a JSON object and back, storing the kind by name instead of
 * number, so stored credits do not depend on the order of the enum's cases.
 */
#include "EssenceEvent.h"

#include "Json.h"
#include "JsonReader.h"

namespace {

std::optional<EssenceKind> toKind(const QJsonValue &json, QString *error)
{
    const auto name = Json::toText(json, error);
    if (!name)
        return std::nullopt;
    const auto kind = EssenceKinds::fromRawValue(*name);
    // fromRawValue() only answers none, so the reason is reported here; a value that is no text
    // has already left above.
    if (!kind)
        Json::fail(error, QStringLiteral("$"), QStringLiteral("unknown kind"));
    return kind;
}

} // namespace

QJsonObject EssenceEvent::toJson() const
{
    return {
        {QStringLiteral("id"), id},         {QStringLiteral("kind"), EssenceKinds::rawValue(kind)},
        {QStringLiteral("label"), label},   {QStringLiteral("at"), Json::fromDate(at)},
        {QStringLiteral("gained"), gained},
    };
}

std::optional<EssenceEvent> EssenceEvent::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    EssenceEvent event;
    event.id = read.id(u"id");
    event.kind = read.record<EssenceKind>(u"kind", &toKind);
    event.label = read.text(u"label");
    event.at = read.date(u"at");
    event.gained = read.number(u"gained");
    return read.result(event, error);
}

// The server's reply to a screen look. Any bytes give a reply or the reason there is none; the reading
// depends on the JSON's values, never on its layout.
#include "FuzzSupport.h"

#include "QuibraReply.h"

#include <QJsonDocument>
#include <QJsonParseError>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);

    QString error;
    const std::optional<QuibraReply> reply = QuibraReply::decode(bytes, &error);
    Fuzz::require(reply.has_value() == error.isEmpty(), "a reply, or else a reason");

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        Fuzz::require(!reply, "only an object is a reply");
        return 0;
    }
    // The same values written compactly and indented read the same.
    for (const auto format : {QJsonDocument::Compact, QJsonDocument::Indented}) {
        QString againError;
        const std::optional<QuibraReply> again = QuibraReply::decode(document.toJson(format), &againError);
        Fuzz::require(again == reply, "the reading does not depend on the layout");
        Fuzz::require(againError == error, "the reason does not depend on the layout");
    }
    return 0;
}

// The server's answers to a chat request and to a memory request, as their bodies arrive. Any bytes give a chat
// answer (with a reply only from an object that says "ok": true) and a memory answer or none; neither reading
// depends on the JSON's layout; a failure's words are the server's only where its kind shows them; a memory note
// keeps at most three follow-ups, each due within two weeks of the day it was asked for.
#include "FuzzSupport.h"

#include "ChatReply.h"
#include "MemoryReply.h"
#include "Text.h"
#include "VellmoraTalk.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

namespace {

const QString today = QStringLiteral("2026-03-10");

// The reading without the follow-ups' ids, which are fresh on every reading.
std::optional<MemoryReply> withoutIds(std::optional<MemoryReply> reply)
{
    if (reply && reply->note && reply->note->followUps) {
        for (Chat::FollowUp &followUp : *reply->note->followUps)
            followUp.id.clear();
    }
    return reply;
}

void checkChat(const QByteArray &bytes, const QJsonDocument &document, bool object)
{
    const ChatReply reply = ChatReply::parse(bytes);
    const QJsonValue ok = document.object().value(QLatin1String("ok"));
    Fuzz::require(!reply.reply || (object && ok.isBool() && ok.toBool()), "a reply only beside ok true");
    Fuzz::require(object || reply == ChatReply{}, "a body that is no object says nothing");
    for (const std::optional<int> status : {std::optional<int>(), std::optional<int>(200), std::optional<int>(429)}) {
        const Chat::Error error = reply.failure(status, !status);
        const bool mayGive = error.kind == Chat::Error::Kind::MonthlyCap ||
                             error.kind == Chat::Error::Kind::TooManyMessages ||
                             error.kind == Chat::Error::Kind::NoAnswer;
        Fuzz::require(error.given == (mayGive ? reply.error : std::nullopt), "the server's words only where shown");
        Fuzz::require(error.action().has_value(), "every failed exchange offers an action");
    }
    if (!object)
        return;
    for (const auto format : {QJsonDocument::Compact, QJsonDocument::Indented})
        Fuzz::require(ChatReply::parse(document.toJson(format)) == reply, "the reading does not depend on the layout");
}

void checkMemory(const QByteArray &bytes, const QJsonDocument &document, bool object)
{
    const std::optional<MemoryReply> reply = MemoryReply::parse(bytes, today);
    Fuzz::require(!reply || object, "only an object is a memory answer");
    if (!reply)
        return;
    Fuzz::require(!reply->birthday || reply->note, "a birthday only beside a note");
    static const QRegularExpression monthDay(QStringLiteral("^[0-9]{2}-[0-9]{2}$"));
    Fuzz::require(!reply->birthday || monthDay.match(*reply->birthday).hasMatch(), "a birthday is MM-DD");
    if (reply->note) {
        Fuzz::require(!reply->note->summary.isEmpty(), "a note has a summary");
        const QList<Chat::FollowUp> followUps = reply->note->followUps.value_or(QList<Chat::FollowUp>());
        Fuzz::require(followUps.size() <= 3, "at most three follow-ups");
        for (const Chat::FollowUp &followUp : followUps) {
            const QDate on = VellmoraTalk::dayOfKey(followUp.on);
            const qint64 ahead = VellmoraTalk::dayOfKey(today).daysTo(on);
            Fuzz::require(on.isValid() && ahead >= 0 && ahead <= 14, "a follow-up is due within two weeks");
            Fuzz::require(!followUp.about.isEmpty() && Text::characterCount(followUp.about) <= 60,
                          "a follow-up's subject is short");
            Fuzz::require(!followUp.ask.isEmpty() && Text::characterCount(followUp.ask) <= 200,
                          "a follow-up's question is short");
        }
    }
    const std::optional<MemoryReply> read = withoutIds(reply);
    for (const auto format : {QJsonDocument::Compact, QJsonDocument::Indented})
        Fuzz::require(withoutIds(MemoryReply::parse(document.toJson(format), today)) == read,
                      "the memory reading does not depend on the layout");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    const bool object = parseError.error == QJsonParseError::NoError && document.isObject();
    checkChat(bytes, document, object);
    checkMemory(bytes, document, object);
    return 0;
}

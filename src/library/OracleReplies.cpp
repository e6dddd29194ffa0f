/*
 * Builds the addresses and the question body for the voices' server and turns its JSON replies
 * into voices, answers or failures. Nothing is kept between calls. The decoders check the type of
 * each value they depend on, and they either skip a bad part or give up the whole reply, depending
 * on how much rests on it.
 */
#include "OracleReplies.h"

#include "Servers.h"
#include "Text.h"
#include "WisdomReplies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace Oracles {

namespace {

// Strings of an array made only of strings; empty otherwise.
QStringList stringsOf(const QJsonValue &value)
{
    QStringList strings;
    for (const QJsonValue &item : value.toArray()) {
        // One item of another type discards those already gathered: ["a", 1] gives an empty list,
        // not a.
        if (!item.isString())
            return {};
        strings.append(item.toString());
    }
    return strings;
}

} // namespace

Turn Turn::reader(const QString &question)
{
    return {QUuid::createUuid(), u"reader"_s, question, {}};
}

bool Turn::isReader() const
{
    return role == u"reader"_s;
}

QUrl listUrl(const QUrl &server)
{
    return Servers::url(server, u"api/mirror/oracles"_s);
}

QUrl askUrl(const QUrl &server, const QString &key)
{
    QUrl url = listUrl(server);
    // The key is already encoded here, and StrictMode takes the path as it is. A key a/b becomes
    // a%2Fb and stays one segment; the default mode of setPath would encode the percent sign
    // again, to a%252Fb.
    url.setPath(url.path(QUrl::FullyEncoded) + u"/"_s + QString::fromLatin1(QUrl::toPercentEncoding(key)),
                QUrl::StrictMode);
    return url;
}

std::optional<QList<Oracle>> decodeVoices(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue list = document.object().value(u"oracles"_s);
    // A body that is not JSON gives a document whose object is empty, so the lookup above finds
    // nothing and this test refuses it.
    if (!document.isObject() || !list.isArray())
        return std::nullopt;
    QList<Oracle> voices;
    for (const QJsonValue &value : list.toArray()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        const QJsonValue key = object.value(u"key"_s);
        const QJsonValue name = object.value(u"name"_s);
        if (!key.isString() || !name.isString())
            continue;
        const QJsonValue lines = object.value(u"lines"_s);
        // The range is tested below before the conversion, because converting a double that does
        // not fit an int is undefined. 12.7 gives 12, while 3000000000 or a missing number gives
        // 0.
        const double count = lines.isDouble() ? lines.toDouble() : 0.0;
        voices.append({key.toString(), name.toString(), stringsOf(object.value(u"works"_s)),
                       count >= -2147483648.0 && count <= 2147483647.0 ? int(count) : 0,
                       stringsOf(object.value(u"starters"_s))});
    }
    return voices;
}

QByteArray askBody(const QString &question, const QList<Turn> &history)
{
    QJsonArray turns;
    for (const Turn &turn : history)
        turns.append(QJsonObject{{u"role"_s, turn.role}, {u"body"_s, turn.body}});
    return QJsonDocument(
               QJsonObject{{u"question"_s, Text::firstCharacters(question, questionLimit)}, {u"history"_s, turns}})
        .toJson(QJsonDocument::Compact);
}

Answer decodeAnswer(std::optional<int> status, const QByteArray &body)
{
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    const QJsonValue ok = reply.value(u"ok"_s);
    const QJsonValue text = reply.value(u"reply"_s);
    if (ok.isBool() && ok.toBool() && text.isString()) {
        Turn turn{QUuid::createUuid(), u"agent"_s, text.toString(), {}};
        const QJsonValue citations = reply.value(u"citations"_s);
        const QJsonArray items = citations.toArray();
        const bool objectsOnly =
            std::all_of(items.cbegin(), items.cend(), [](const QJsonValue &item) { return item.isObject(); });
        // Citations never cost the reader the answer. One item that is not an object drops them
        // all, while an object without a text excerpt is skipped alone.
        if (citations.isArray() && objectsOnly) {
            for (const QJsonValue &item : items) {
                const QJsonObject cited = item.toObject();
                const QJsonValue excerpt = cited.value(u"excerpt"_s);
                if (!excerpt.isString())
                    continue;
                // Only an https address opens as a link; anything else shows as plain text.
                turn.citations.append({cited.value(u"work"_s).toString(), excerpt.toString(),
                                       WisdomReplies::httpsOnly(cited.value(u"url"_s).toString())});
            }
        }
        return {std::move(turn), {}};
    }
    // The order decides between overlapping signs: status 401 with this code is Plans, not SignIn.
    // An empty status equals neither number, so without the code it ends as Server.
    if (reply.value(u"code"_s).toString() == u"vantor"_s || status == 402)
        return {std::nullopt, {FailureKind::Plans, {}}};
    if (status == 401)
        return {std::nullopt, {FailureKind::SignIn, {}}};
    return {std::nullopt, {FailureKind::Server, reply.value(u"error"_s).toString()}};
}

} // namespace Oracles

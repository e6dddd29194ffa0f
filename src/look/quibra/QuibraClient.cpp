/*
 * Turns a captured screen and a question into one JSON POST and maps the outcome to either a reply
 * or an error. ask drives the order: consent, encoding on a worker thread, authorisation,
 * transfer, then decoding through QuibraReply. body and the small JSON writer above it are pure
 * functions of their arguments, which lets the worker run them without touching the client. Every
 * exit fills exactly one half of QuibraResult.
 */
#include "QuibraClient.h"

#include "AIConsent.h"
#include "Clock.h"
#include "HttpExchange.h"
#include "RequestAuthoriser.h"
#include "Servers.h"
#include "TextReader.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QtConcurrent>

namespace {

// A JSON object written member by member, in the order the members are added (QJsonObject sorts its keys).
class OrderedObject
{
public:
    // Takes json verbatim, so it must already be valid JSON text; plain values go through value()
    // instead. The closing brace is missing from m_text until text() adds it to a copy. Adding x=1
    // and then y=2 leaves {"x":1,"y":2 here.
    OrderedObject &raw(QLatin1String key, const QByteArray &json)
    {
        m_text += m_text.isEmpty() ? "{" : ",";
        m_text += scalar(QJsonValue(key)) + ':' + json;
        return *this;
    }
    OrderedObject &value(QLatin1String key, const QJsonValue &value) { return raw(key, scalar(value)); }
    QByteArray text() const { return m_text.isEmpty() ? QByteArrayLiteral("{}") : m_text + '}'; }

    // One JSON value as compact text (strings escaped, doubles in their shortest form).
    static QByteArray scalar(const QJsonValue &value)
    {
        // QJsonDocument holds only an array or an object, so a lone value is wrapped in an array
        // and the two brackets are cut off again: [12] becomes 12.
        const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return wrapped.mid(1, wrapped.size() - 2);
    }

private:
    QByteArray m_text;
};

// Joins items that are already JSON text; an empty list gives [].
QByteArray array(const QList<QByteArray> &items)
{
    QByteArray text = "[";
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i)
            text += ',';
        text += items[i];
    }
    return text + ']';
}

} // namespace

QuibraClient::QuibraClient(QNetworkAccessManager &network, Clock &clock, AIConsent &consent,
                           RequestAuthoriser &authoriser, QUrl base)
    : m_network(network)
    , m_clock(clock)
    , m_consent(consent)
    , m_authoriser(authoriser)
    , m_base(std::move(base))
{}

QByteArray QuibraClient::jpeg(const QImage &image)
{
    QByteArray data;
    if (image.isNull())
        return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // A failed save may leave partial bytes in data, so a fresh empty array is returned; body
    // takes empty to mean that there is no picture.
    if (!image.save(&buffer, "JPEG", jpegQuality))
        return QByteArray();
    return data;
}

std::optional<QByteArray> QuibraClient::body(const Shot &shot, const QList<ScreenLine> &lines, const QString &question,
                                             const std::optional<QString> &figure, const QList<QuibraTurn> &recent)
{
    const QByteArray picture = jpeg(shot.image);
    if (picture.isEmpty())
        return std::nullopt;

    // The cursor is scaled from the shot's local points: (100, 50) at scale 2 is sent as (200,
    // 100). The same scaled point picks the nearest lines below.
    const QPointF cursor(shot.cursorLocal.x() * shot.scale, shot.cursorLocal.y() * shot.scale);
    QList<QByteArray> texts;
    // The cut follows the order nearest gives, so 55 lines are sent as the first 40, while a list
    // of 3 goes out whole.
    for (const ScreenLine &line : TextReader::nearest(lines, cursor).mid(0, maxLines))
        texts << OrderedObject::scalar(line.text);

    QList<QByteArray> turns;
    for (const QuibraTurn &turn : recent) {
        turns << OrderedObject()
                     .value(QLatin1String("question"), turn.question)
                     .value(QLatin1String("answer"), turn.answer)
                     .text();
    }

    OrderedObject body;
    body.value(QLatin1String("imageBase64"), QString::fromLatin1(picture.toBase64()))
        .value(QLatin1String("imageWidth"), shot.image.width())
        .value(QLatin1String("imageHeight"), shot.image.height())
        .raw(QLatin1String("cursor"),
             OrderedObject().value(QLatin1String("x"), cursor.x()).value(QLatin1String("y"), cursor.y()).text())
        .raw(QLatin1String("screenText"), array(texts))
        .value(QLatin1String("question"), question);
    // figure and marked are left out entirely when they have no value, whereas recent is written
    // even when it is empty.
    if (figure)
        body.value(QLatin1String("figure"), *figure);
    if (shot.marked) {
        // A rectangle may carry a negative width or height, and normalized flips it: x 50, y 40,
        // width -20, height -10 becomes x 30, y 30, width 20, height 10.
        const QRectF box = shot.marked->normalized();
        body.raw(QLatin1String("marked"), OrderedObject()
                                              .value(QLatin1String("x"), box.x())
                                              .value(QLatin1String("y"), box.y())
                                              .value(QLatin1String("width"), box.width())
                                              .value(QLatin1String("height"), box.height())
                                              .text());
    }
    body.raw(QLatin1String("recent"), array(turns));
    return body.text();
}

QuibraError QuibraClient::failure(int status, const QByteArray &body)
{
    // Text that is not JSON gives a null document, which is not an object, so an HTML error page
    // or an empty body falls through to the status text. The server's own wording wins only when
    // error is a string.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        const QJsonValue error = document.object().value(QLatin1String("error"));
        if (error.isString())
            return QuibraError::server(error.toString());
    }
    return QuibraError::server(QStringLiteral("The Vellmora couldn't answer (HTTP ") + QString::number(status) +
                               QStringLiteral(")."));
}

QCoro::Task<QuibraResult> QuibraClient::ask(Shot shot, QList<ScreenLine> lines, QString question,
                                            std::optional<QString> figure, QList<QuibraTurn> recent,
                                            std::stop_token stop)
{
    // Consent first: a refusal sends nothing and encodes nothing.
    if (!m_consent.ensure())
        co_return QuibraResult{std::nullopt, QuibraError::server(AIConsent::refusalText())};
    // A stop that is already requested here spares the encoding work.
    if (stop.stop_requested())
        co_return QuibraResult{std::nullopt, QuibraError::cancelled()};

    // The JPEG, Base64 and JSON work runs off the GUI thread.
    QFuture<std::optional<QByteArray>> encoding = QtConcurrent::run(
        [shot, lines, question, figure, recent] { return body(shot, lines, question, figure, recent); });
    // The lambda owns copies of its inputs and calls only the static body, so the worker depends
    // on neither this coroutine's frame nor the client. The GUI thread stays free during the wait.
    const std::optional<QByteArray> payload = co_await encoding;
    if (!payload)
        co_return QuibraResult{std::nullopt, QuibraError::encode()};

    QNetworkRequest request(Servers::url(m_base, QStringLiteral("api/vellmora/quibra")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // The authoriser works on the request by reference, so it has to finish before send is given
    // the request. The wait may be long enough for a stop to arrive, hence the check after it.
    co_await m_authoriser.apply(request);
    if (stop.stop_requested())
        co_return QuibraResult{std::nullopt, QuibraError::cancelled()};

    const HttpExchange::Result exchange =
        co_await HttpExchange::send(m_network, m_clock, request, QByteArrayLiteral("POST"), *payload, timeout, stop);
    // Checked before the connection result, so that a transfer aborted by the stop is reported as
    // cancelled and not as an unreachable server. A reply that did arrive is dropped too once a
    // stop is requested.
    if (stop.stop_requested())
        co_return QuibraResult{std::nullopt, QuibraError::cancelled()};
    if (!exchange.connected())
        co_return QuibraResult{std::nullopt, QuibraError::unreachable(m_base)};

    const QByteArray answer = exchange.body;
    // Only 200 counts as success; a 204, for instance, also goes to failure. The status is read
    // after connected() has ruled out an exchange without one.
    if (*exchange.status != 200)
        co_return QuibraResult{std::nullopt, failure(*exchange.status, answer)};
    QString decodeError;
    std::optional<QuibraReply> decoded = QuibraReply::decode(answer, &decodeError);
    if (!decoded)
        co_return QuibraResult{std::nullopt, QuibraError::decode(decodeError)};
    QuibraResult result{std::move(decoded), std::nullopt};
    co_return result;
}

/*
 * Sends the user's journal answers to the server as one JSON POST and turns whatever comes back
 * into a ReflectResult. reflect() runs the steps in order: consent, the sign-in token, the
 * exchange, and each of them can end it early with its own failure text. body() shapes what is
 * sent and result() reads the answer; both work on their arguments alone, without the network or
 * the object's state.
 */
#include "JournalReply.h"

#include "AIConsent.h"
#include "HttpExchange.h"
#include "Language.h"
#include "Log.h"
#include "RequestAuthoriser.h"
#include "Servers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBoundaryFinder>

JournalReply::JournalReply(Parts parts)
    : m_parts(std::move(parts))
{}

// Counts grapheme boundaries rather than QChar units, so an emoji built from several code points
// counts as one and is not split.
QString JournalReply::firstCharacters(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int taken = 0;
    // The count is tested before the finder moves, so it stops at the end of the last wanted
    // character and not one further.
    while (taken < count && finder.toNextBoundary() != -1)
        ++taken;
    // With "abc" and count 2 the finder stands at 2 and "ab" is returned; with count 5 the text
    // runs out at taken 3 and comes back whole.
    return taken < count ? text : text.left(finder.position());
}

QByteArray JournalReply::body(bool evening, const QList<QuestionAnswer> &pairs, int inARow, int thisWeek,
                              bool firstEver)
{
    QJsonArray answers;
    for (const QuestionAnswer &pair : pairs) {
        answers.append(QJsonObject{{QStringLiteral("q"), firstCharacters(pair.first, questionLength)},
                                   {QStringLiteral("a"), firstCharacters(pair.second, answerLength)}});
    }
    const QJsonObject facts{{QStringLiteral("inARow"), inARow},
                            {QStringLiteral("thisWeek"), thisWeek},
                            {QStringLiteral("firstEver"), firstEver}};
    const QJsonObject object{{QStringLiteral("mode"), QStringLiteral("respond")},
                             {QStringLiteral("kind"), evening ? QStringLiteral("pm") : QStringLiteral("am")},
                             {QStringLiteral("style"), QStringLiteral("encourage")},
                             {QStringLiteral("answers"), answers},
                             {QStringLiteral("facts"), facts}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

ReflectResult JournalReply::result(int status, const QByteArray &answer)
{
    // An answer that is not a JSON object gives an empty object here, so it passes every check
    // below and ends in the HTTP status text.
    const QJsonObject object = QJsonDocument::fromJson(answer).object();
    const QJsonValue ok = object.value(QLatin1String("ok"));
    const QJsonValue reply = object.value(QLatin1String("reply"));
    // The status is not consulted for success: the members decide.
    if (reply.isString() && ok.isBool() && ok.toBool())
        return ReflectResult::success(reply.toString());

    Log::write(QStringLiteral("journal reply failed status=") + QString::number(status));
    // "message" wins over "error" when both are strings.
    const QJsonValue message = object.value(QLatin1String("message"));
    if (message.isString())
        return ReflectResult::failure(message.toString());
    const QJsonValue error = object.value(QLatin1String("error"));
    if (error.isString())
        return ReflectResult::failure(error.toString());
    return ReflectResult::failure(trf("Your Vellmora couldn't answer right now (HTTP %lld).", qint64(status)));
}

// The arguments are taken by value because the coroutine still reads them after it has been
// suspended; this object must stay alive until it finishes.
QCoro::Task<ReflectResult> JournalReply::reflect(bool evening, QList<QuestionAnswer> pairs, int inARow, int thisWeek,
                                                 bool firstEver)
{
    // Asked first, so a refusal ends the call before the authoriser runs or an answer is sent.
    if (!m_parts.consent.ensure())
        co_return ReflectResult::failure(AIConsent::refusalText());

    QNetworkRequest request(Servers::url(m_parts.server, QStringLiteral("api/journal/reflect")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    co_await m_parts.authoriser.apply(request);
    // The authoriser gives the request a token only when the user is signed in.
    if (!request.hasRawHeader(QByteArrayLiteral("Authorization")))
        co_return ReflectResult::failure(tr("Sign in under Account so your Vellmora can answer."));

    const HttpExchange::Result exchange =
        co_await HttpExchange::send(m_parts.network, m_parts.clock, request, QByteArrayLiteral("POST"),
                                    body(evening, pairs, inARow, thisWeek, firstEver), timeout);
    if (!exchange.connected())
        co_return ReflectResult::failure(tr("Can't reach the Torvanel server."));
    co_return result(*exchange.status, exchange.body);
}

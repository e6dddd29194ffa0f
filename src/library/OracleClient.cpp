/*
 * Sends the request for the list of voices and the one for a question, and passes the reply bodies
 * to the Oracles decoders. Both methods are coroutines that report a failed connection in their
 * result: an empty optional or a NoConnection failure.
 */
#include "OracleClient.h"

#include "HttpExchange.h"
#include "RequestAuthoriser.h"

#include <QNetworkRequest>

OracleClient::OracleClient(QNetworkAccessManager &network, Clock &clock, RequestAuthoriser &authoriser, QUrl server)
    : m_network(network)
    , m_clock(clock)
    , m_authoriser(authoriser)
    , m_server(std::move(server))
{}

QCoro::Task<std::optional<QList<Oracles::Oracle>>> OracleClient::voices()
{
    const HttpExchange::Result result = co_await HttpExchange::send(
        m_network, m_clock, QNetworkRequest(Oracles::listUrl(m_server)), "GET", {}, listTimeout);
    if (!result.connected())
        co_return std::nullopt;
    co_return Oracles::decodeVoices(result.body);
}

// The parameters are taken by value so that they live in the coroutine across its waits, whatever
// the caller does with its own.
QCoro::Task<Oracles::Answer> OracleClient::ask(QString key, QString question, QList<Oracles::Turn> history)
{
    QNetworkRequest request(Oracles::askUrl(m_server, key));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Awaited before the send, so the authoriser has finished with the request when it goes out.
    co_await m_authoriser.apply(request);
    const HttpExchange::Result result = co_await HttpExchange::send(m_network, m_clock, request, "POST",
                                                                    Oracles::askBody(question, history), askTimeout);
    if (!result.connected())
        co_return Oracles::Answer{std::nullopt, {Oracles::FailureKind::NoConnection, {}}};
    co_return Oracles::decodeAnswer(result.status, result.body);
}

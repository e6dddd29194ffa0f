/*
 * Posts JSON bodies to two server paths and turns what comes back into parsed replies. Both chat()
 * and memory() first await request(), which builds the address and lets the authoriser work on the
 * headers, then send through HttpExchange. The client may be destroyed while one of these
 * coroutines is suspended, so each holds a QPointer to it and checks that, or an empty request,
 * before touching members again.
 */
#include "ChatClient.h"

#include "Clock.h"
#include "HttpExchange.h"
#include "RequestAuthoriser.h"
#include "Servers.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QPointer>

#include <chrono>

ChatClient::ChatClient(QNetworkAccessManager &network, Clock &clock, RequestAuthoriser &authoriser, QUrl server,
                       QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_clock(clock)
    , m_authoriser(authoriser)
    , m_server(std::move(server))
{}

QCoro::Task<std::optional<QNetworkRequest>> ChatClient::request(QString path)
{
    QPointer<ChatClient> self(this);
    QNetworkRequest request(Servers::url(m_server, path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    co_await m_authoriser.apply(request);
    if (!self)
        co_return std::nullopt;
    co_return request;
}

QCoro::Task<ChatClient::Answer> ChatClient::chat(QJsonObject body)
{
    QPointer<ChatClient> self(this);
    const QByteArray payload = QJsonDocument(body).toJson(QJsonDocument::Compact);
    // Named before each co_await: GCC 12 destroys temporaries of a co_await expression twice.
    const QString path = QStringLiteral("api/mirror/chat");
    bool timedOut = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::optional<QNetworkRequest> request = co_await this->request(path);
        if (!request)
            co_return Answer{};
        const QByteArray method = QByteArrayLiteral("POST");
        const auto timeout = std::chrono::seconds(timeoutSeconds);
        const HttpExchange::Result result =
            co_await HttpExchange::send(m_network, m_clock, *request, method, payload, timeout);
        if (!self)
            co_return Answer{};
        // No status is tested here: the caller gets it beside the parsed body and has to tell a
        // refusal from a reply itself.
        if (result.connected())
            co_return Answer{ChatReply::parse(result.body), result.status, false};
        // Carried across both rounds: a time-out followed by a failed connection still reports
        // true, while a connection failure in the first round leaves the loop at once with false.
        timedOut = timedOut || result.timedOut;
        if (!result.timedOut)
            break;
    }
    co_return Answer{{}, std::nullopt, timedOut};
}

QCoro::Task<std::optional<MemoryReply>> ChatClient::memory(QJsonObject body, QString today)
{
    QPointer<ChatClient> self(this);
    const QString path = QStringLiteral("api/mirror/memory");
    const std::optional<QNetworkRequest> request = co_await this->request(path);
    if (!request)
        co_return std::nullopt;
    const QByteArray method = QByteArrayLiteral("POST");
    const QByteArray payload = QJsonDocument(body).toJson(QJsonDocument::Compact);
    const HttpExchange::Result result = co_await HttpExchange::send(m_network, m_clock, *request, method, payload,
                                                                    std::chrono::seconds(memoryTimeoutSeconds));
    // There is one attempt only, so a time-out ends here as well; a status other than 200, even
    // 201, gives none without the body being parsed.
    if (!self || result.status != 200)
        co_return std::nullopt;
    co_return MemoryReply::parse(result.body, today);
}

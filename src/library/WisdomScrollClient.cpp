/*
 * Sends the scroll's requests and turns each reply into a value through the WisdomReplies readers.
 * library and search pair an empty value with a short failure text for the log, while lessons
 * folds a failure into an empty list, so its caller cannot tell it from a feed without lessons.
 */
#include "WisdomScrollClient.h"

#include "HttpExchange.h"
#include "RequestAuthoriser.h"

#include <QNetworkRequest>

using namespace Qt::StringLiterals;

namespace {

// The failure of an exchange that did not give a status 200 reply, by kind only.
QString failureOf(const HttpExchange::Result &result)
{
    // Tested first, because the status below is read only when a reply came.
    if (!result.connected())
        return result.timedOut ? u"timed out"_s : u"no connection"_s;
    return u"status "_s + QString::number(*result.status);
}

} // namespace

WisdomScrollClient::WisdomScrollClient(QNetworkAccessManager &network, Clock &clock, RequestAuthoriser &authoriser,
                                       QUrl origin)
    : m_network(network)
    , m_clock(clock)
    , m_authoriser(authoriser)
    , m_origin(std::move(origin))
{}

QCoro::Task<WisdomScrollClient::Outcome<WisdomReplies::LibraryPage>> WisdomScrollClient::library(int cursor,
                                                                                                 QString topic)
{
    const HttpExchange::Result result = co_await HttpExchange::send(
        m_network, m_clock, QNetworkRequest(WisdomReplies::libraryUrl(m_origin, cursor, topic)), "GET", {},
        defaultTimeout);
    // A missing status is unequal to 200 too, so timeouts and lost connections also end here.
    if (result.status != 200)
        co_return {std::nullopt, failureOf(result)};
    std::optional<WisdomReplies::LibraryPage> page = WisdomReplies::decodePage(result.body);
    // Worked out before page is moved into the outcome.
    const QString failure = page ? QString() : u"unreadable reply"_s;
    co_return {std::move(page), failure};
}

QCoro::Task<QList<ScrollCard>> WisdomScrollClient::lessons(std::stop_token stop)
{
    const HttpExchange::Result result = co_await HttpExchange::send(
        m_network, m_clock, QNetworkRequest(WisdomReplies::feedUrl(m_origin)), "GET", {}, defaultTimeout, stop);
    // A stop may be asked for while the exchange is under way; the reply is then dropped unread.
    if (!result.connected() || stop.stop_requested())
        co_return {};
    co_return WisdomReplies::decodeFeed(result.body, m_origin).value_or(QList<ScrollCard>());
}

QCoro::Task<WisdomScrollClient::Outcome<WisdomReplies::Found>> WisdomScrollClient::search(QString query)
{
    QNetworkRequest request(WisdomReplies::searchUrl(m_origin, query));
    // Awaited before the send, so that the request goes out with what the authoriser put into it.
    co_await m_authoriser.apply(request);
    const HttpExchange::Result result =
        co_await HttpExchange::send(m_network, m_clock, request, "GET", {}, searchTimeout);
    if (result.status != 200)
        co_return {std::nullopt, failureOf(result)};
    std::optional<WisdomReplies::Found> found = WisdomReplies::decodeFound(result.body, m_origin);
    const QString failure = found ? QString() : u"unreadable reply"_s;
    co_return {std::move(found), failure};
}

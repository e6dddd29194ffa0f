#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkRequest>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>

class Clock;
class QNetworkAccessManager;
class QNetworkReply;

// One HTTP request and its answer, with a time-out measured on the injected clock. Every request to the
// maker's server and the authentication service goes through here: they carry tokens, keys and the
// user's words, so redirects are never followed and answers are read up to a size limit only.
namespace HttpExchange {

// Enough for every JSON answer the app expects, by far.
constexpr qint64 defaultBodyLimit = 1024 * 1024;

// The status an answer is given when its body is larger than the limit: the server's answer was
// unusable, so callers report it as a server error.
constexpr int oversizeStatus = 502;

struct Result
{
    std::optional<int> status; // none when no whole HTTP answer arrived (no connection, cut short, time-out)
    QByteArray body;           // empty for a refused redirect or an oversize answer
    QString errorText;         // the network's description of the failure when status is none
    bool timedOut = false;     // no answer came within the time-out

    bool connected() const { return status.has_value(); }
    bool succeeded() const { return status && *status >= 200 && *status <= 299; }
};

// The text of a request that ran out of time.
QString timedOutText();

// A request under way.
struct Transfer
{
    QNetworkReply *reply;                 // a child of the network
    std::shared_ptr<const bool> tooLarge; // set once the answer is cut off for its size
};

// Sends method with body (none when null) under the rules every exchange keeps: the redirect policy and
// the size limit described at send(). The caller owns the reply. send() builds on it; on its own it suits
// a request whose answer nobody waits for.
Transfer start(QNetworkAccessManager &network, QNetworkRequest request, const QByteArray &method,
               const QByteArray &body, qint64 bodyLimit = defaultBodyLimit);

// Sends method (GET, POST, ...) with body (none when null) and waits for the answer; after timeout
// without one, the request is abandoned and reported as a connection failure. A stop request abandons
// it too (the caller tells the two apart by its stop token).
//
// A redirect (3xx) is not followed, whatever its target: it is the answer, with its status and an empty
// body, so no header or body ever reaches another address. An answer announcing or delivering more than
// bodyLimit bytes is cut off as soon as that shows and reported with oversizeStatus.
QCoro::Task<Result> send(QNetworkAccessManager &network, Clock &clock, QNetworkRequest request, QByteArray method,
                         QByteArray body, std::chrono::milliseconds timeout, std::stop_token stop = {},
                         qint64 bodyLimit = defaultBodyLimit);

} // namespace HttpExchange

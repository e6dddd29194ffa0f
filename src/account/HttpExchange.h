#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkRequest>
#include <QString>

#include <chrono>
#include <optional>
#include <stop_token>

class Clock;
class QNetworkAccessManager;

// One HTTP request and its answer, with a time-out measured on the injected clock.
namespace HttpExchange {

struct Result
{
    std::optional<int> status; // none when no HTTP answer arrived (no connection, time-out)
    QByteArray body;
    QString errorText; // the network's description of the failure when status is none

    bool connected() const { return status.has_value(); }
    bool succeeded() const { return status && *status >= 200 && *status <= 299; }
};

// The text of a request that ran out of time.
QString timedOutText();

// Sends method (GET, POST, ...) with body (none when null) and waits for the answer; after timeout
// without one, the request is abandoned and reported as a connection failure. A stop request abandons
// it too (the caller tells the two apart by its stop token).
QCoro::Task<Result> send(QNetworkAccessManager &network, Clock &clock, QNetworkRequest request, QByteArray method,
                         QByteArray body, std::chrono::milliseconds timeout, std::stop_token stop = {});

} // namespace HttpExchange

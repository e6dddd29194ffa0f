/*
 * Sends one request and suspends the caller until the reply finishes. The timer and the stop token
 * both end the wait the same way, by aborting the reply.
 */
#include "HttpExchange.h"

#include "Clock.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace HttpExchange {

QString timedOutText()
{
    return QStringLiteral("The request timed out.");
}

QCoro::Task<Result> send(QNetworkAccessManager &network, Clock &clock, QNetworkRequest request, QByteArray method,
                         QByteArray body, std::chrono::milliseconds timeout, std::stop_token stop)
{
    QNetworkReply *raw =
        body.isNull() ? network.sendCustomRequest(request, method) : network.sendCustomRequest(request, method, body);
    // Deletion is left to the event loop because the coroutine may resume from inside the reply's
    // own finished signal.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(raw,
                                                                          [](QNetworkReply *r) { r->deleteLater(); });

    auto timedOut = std::make_shared<bool>(false);
    const std::unique_ptr<Timer> timer = clock.createTimer();
    QObject::connect(timer.get(), &Timer::timeout, raw, [raw, timedOut] {
        *timedOut = true;
        raw->abort();
    });
    timer->start(timeout);
    // The stop callback runs on whichever thread requests the stop, so the abort is queued to the
    // reply's thread.
    const std::stop_callback onStop(
        stop, [raw] { QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection); });
    if (!raw->isFinished())
        co_await qCoro(raw).waitForFinished();
    timer->stop();

    Result result;
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The time-out is tested first: a reply that got its 200 but stalled in the body still has a
    // status, yet counts as timed out.
    if (!*timedOut && status.isValid()) {
        result.status = status.toInt();
        result.body = raw->readAll();
    } else {
        result.errorText = *timedOut ? timedOutText() : raw->errorString();
    }
    co_return result;
}

} // namespace HttpExchange

/*
 * Carries one HTTP request from sending to a Result. start() sends it and attaches the size guard,
 * which aborts the reply and records that in a shared flag. send() adds a timer and a stop
 * callback that end in the same abort, waits for the reply to finish, then reads the flags to tell
 * a time-out or an oversize answer from a broken connection.
 */
#include "HttpExchange.h"

#include "Clock.h"
#include "Log.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <memory>

namespace HttpExchange {

QString timedOutText()
{
    return QStringLiteral("The request timed out.");
}

Transfer start(QNetworkAccessManager &network, QNetworkRequest request, const QByteArray &method,
               const QByteArray &body, qint64 bodyLimit)
{
    // Whatever the caller or the network's default says: a followed redirect would hand the headers (the
    // token, the service key) and, for 307 and 308, the body to an address nobody checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Null and empty differ here: an empty but non-null body still goes out as a body.
    QNetworkReply *raw =
        body.isNull() ? network.sendCustomRequest(request, method) : network.sendCustomRequest(request, method, body);

    // Cut off as soon as the announced length or the bytes so far pass the limit, before the rest is
    // buffered.
    auto tooLarge = std::make_shared<bool>(false);
    // The flag is set before abort(), because aborting can emit finished at once and its handlers
    // read the flag.
    const auto cutOff = [raw, tooLarge, bodyLimit](qint64 size) {
        if (*tooLarge || size <= bodyLimit)
            return;
        *tooLarge = true;
        raw->abort();
    };
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [raw, cutOff] {
        const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            cutOff(length.toLongLong());
    });
    QObject::connect(raw, &QNetworkReply::readyRead, raw, [raw, cutOff] { cutOff(raw->bytesAvailable()); });
    // The total is -1 while the length is unknown, so max() then falls back on the bytes received.
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw,
                     [cutOff](qint64 received, qint64 total) { cutOff(std::max(received, total)); });
    return {raw, tooLarge};
}

QCoro::Task<Result> send(QNetworkAccessManager &network, Clock &clock, QNetworkRequest request, QByteArray method,
                         QByteArray body, std::chrono::milliseconds timeout, std::stop_token stop, qint64 bodyLimit)
{
    const Transfer transfer = start(network, std::move(request), method, body, bodyLimit);
    QNetworkReply *raw = transfer.reply;
    const std::shared_ptr<const bool> tooLarge = transfer.tooLarge;
    // The coroutine may resume inside the reply's own finished signal, so the reply is deleted
    // later, not on the spot.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(raw,
                                                                          [](QNetworkReply *r) { r->deleteLater(); });

    auto timedOut = std::make_shared<bool>(false);
    const std::unique_ptr<Timer> timer = clock.createTimer();
    QObject::connect(timer.get(), &Timer::timeout, raw, [raw, timedOut] {
        *timedOut = true;
        raw->abort();
    });
    timer->start(timeout);
    // A stop may be requested from another thread, so the abort is queued to the reply's own.
    // Declared after `reply`, the callback is unregistered before the reply is released.
    const std::stop_callback onStop(
        stop, [raw] { QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection); });
    if (!raw->isFinished())
        co_await qCoro(raw).waitForFinished();
    timer->stop();

    Result result;
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (*timedOut || (!*tooLarge && !status.isValid())) {
        result.timedOut = *timedOut;
        result.errorText = *timedOut ? timedOutText() : raw->errorString();
        co_return result;
    }
    // An answer whose connection broke before its end is no answer either: its body is not whole.
    const QNetworkReply::NetworkError error = raw->error();
    // Connection and proxy errors lie in separate ranges from content errors: a 404 also sets an
    // error, but keeps its status and body. An abort after a stop request counts as broken, even
    // when the headers had arrived.
    const bool broken = (error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError) ||
                        error == QNetworkReply::ProtocolFailure;
    if (!*tooLarge && broken) {
        result.errorText = raw->errorString();
        co_return result;
    }
    if (!*tooLarge) {
        result.status = status.toInt();
        if (*result.status >= 300 && *result.status <= 399) {
            Log::write(QStringLiteral("redirect refused"));
            co_return result;
        }
        result.body = raw->readAll();
    }
    // The size is checked once more on the body as read, in case no signal showed the excess.
    if (*tooLarge || result.body.size() > bodyLimit) {
        Log::write(QStringLiteral("reply too large"));
        result.status = oversizeStatus;
        result.body.clear();
    }
    co_return result;
}

} // namespace HttpExchange

/*
 * Answers HTTP requests from a script and keeps a record of them. A request enters through
 * handleRequest, which records it, picks a reply by method and path, emits requestReceived and has
 * answer() write the reply at once or after its delay. The response is put together by hand on the
 * socket, so a test can also send wrong lengths, endless bodies or nothing at all. start() must
 * succeed before url() gives a usable address.
 */
#include "FakeHttpServer.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

namespace {
// Answered at once and never recorded: the request of roundTrip().
const QString roundTripPath = QStringLiteral("/round-trip");
} // namespace

// An empty body, broken JSON or a bare value gives a null QJsonValue, so a test that indexes into
// the result sees missing values.
QJsonValue FakeHttpServer::Request::json() const
{
    const auto doc = QJsonDocument::fromJson(body);
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return {};
}

FakeHttpServer::Reply FakeHttpServer::Reply::json(int status, const QJsonValue &value)
{
    Reply reply;
    reply.status = status;
    // Whatever is not an array goes through toObject(), so a string or a number would be sent as
    // {}.
    reply.body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                 : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    return reply;
}

FakeHttpServer::Reply FakeHttpServer::Reply::text(int status, const QByteArray &body, const QByteArray &contentType)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    reply.contentType = contentType;
    return reply;
}

FakeHttpServer::Reply FakeHttpServer::Reply::dropped()
{
    Reply reply;
    reply.drop = true;
    return reply;
}

FakeHttpServer::Reply FakeHttpServer::Reply::redirect(int status, const QUrl &location)
{
    Reply reply = text(status, QByteArray());
    reply.headers.append({"Location", location.toEncoded()});
    return reply;
}

FakeHttpServer::Reply FakeHttpServer::Reply::delayed(int ms) const
{
    // The change is made to a copy, as in announcing() and chunked(). The calls can therefore be
    // chained, and a reply shared between routes keeps its own values.
    Reply reply = *this;
    reply.delayMs = ms;
    return reply;
}

FakeHttpServer::Reply FakeHttpServer::Reply::announcing(qint64 length) const
{
    Reply reply = *this;
    reply.announcedLength = length;
    return reply;
}

FakeHttpServer::Reply FakeHttpServer::Reply::chunked(bool finished) const
{
    Reply reply = *this;
    reply.inChunks = true;
    reply.unfinished = !finished;
    return reply;
}

FakeHttpServer::FakeHttpServer(QObject *parent)
    : QAbstractHttpServer(parent)
{}

bool FakeHttpServer::start()
{
    // Port 0 lets the system choose a free one, so servers in parallel test runs do not collide.
    // listen() returns the chosen port, or 0 when it failed.
    m_port = listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

QUrl FakeHttpServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

QString FakeHttpServer::routeKey(const QByteArray &method, const QString &path)
{
    // The method's case does not matter but the path's does: "get" and "GET" both give "GET
    // /api/health". The query is not part of the key, so one script answers the path with any
    // query.
    return QString::fromLatin1(method.toUpper()) + QLatin1Char(' ') + path;
}

void FakeHttpServer::on(const QByteArray &method, const QString &path, const Reply &reply)
{
    m_standing.insert(routeKey(method, path), reply);
}

void FakeHttpServer::enqueue(const QByteArray &method, const QString &path, const Reply &reply)
{
    m_queued[routeKey(method, path)].append(reply);
}

QList<FakeHttpServer::Request> FakeHttpServer::requestsTo(const QString &path) const
{
    QList<Request> matching;
    // Matches the path alone, so requests of every method are returned, in the order they arrived.
    for (const auto &request : m_requests)
        if (request.path == path)
            matching.append(request);
    return matching;
}

namespace {
QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    // Such requests are recorded as OTHER, and a script has to use that word as its method to
    // match them.
    default:
        return "OTHER";
    }
}
} // namespace

bool FakeHttpServer::roundTrip(QNetworkAccessManager &network)
{
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(url().toString() + roundTripPath)));
    // Waiting this way keeps the event loop turning, which a server living in the same thread
    // needs in order to answer at all.
    const bool answered = QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000);
    // Only schedules the deletion, so reading the error on the next line is still valid.
    reply->deleteLater();
    return answered && reply->error() == QNetworkReply::NoError;
}

void FakeHttpServer::respond(const QByteArray &method, const QString &path, Responder responder)
{
    m_responders.insert(routeKey(method, path), std::move(responder));
}

bool FakeHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Must come before the recording and the signal, or round trips would show up in the requests
    // a test counts.
    if (request.url().path() == roundTripPath) {
        answer(socket, Reply::text(204, QByteArray()));
        return true;
    }
    Request recorded;
    recorded.method = methodName(request.method());
    recorded.path = request.url().path();
    recorded.query = request.query();
    // Lower-case names are what Request::header() looks up. A header sent twice keeps only its
    // last value.
    for (const auto &[name, value] : request.headers())
        recorded.headers.insert(name.toLower(), value);
    recorded.body = request.body();
    // Recorded before a reply is chosen, so a responder that looks at the server's requests
    // already finds the current one among them.
    m_requests.append(recorded);

    const QString key = routeKey(recorded.method, recorded.path);
    Reply reply;
    // A used-up queue stays in the hash as an empty list, hence the test for emptiness. With one
    // queued and one standing reply, the first request takes the queued one, and the second and
    // later ones get the standing one.
    if (auto responder = m_responders.constFind(key); responder != m_responders.constEnd())
        reply = (*responder)(recorded);
    else if (auto queued = m_queued.find(key); queued != m_queued.end() && !queued->isEmpty())
        reply = queued->takeFirst();
    else if (auto standing = m_standing.constFind(key); standing != m_standing.constEnd())
        reply = *standing;
    else
        reply = Reply::json(404, QJsonObject{{QStringLiteral("error"), QStringLiteral("not found")}});

    // The reply is already chosen here: a slot that changes the script affects later requests, not
    // this one.
    Q_EMIT requestReceived(recorded.path);
    if (reply.delayMs > 0) {
        // The client may hang up during the delay and the socket be deleted, in which case the
        // pointer turns null and nothing is written. With the server as context, the timer's call
        // is dropped if the server goes first.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(reply.delayMs, this, [this, guarded, reply] {
            if (guarded)
                answer(guarded, reply);
        });
    } else {
        answer(socket, reply);
    }
    return true;
}

void FakeHttpServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    answer(socket, Reply::json(404, QJsonObject{}));
}

void FakeHttpServer::answer(QTcpSocket *socket, const Reply &reply)
{
    if (reply.drop) {
        // Closes the connection without sending a status line, so the client sees a network error
        // and not an HTTP one.
        socket->abort();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    // HTTP allows only one way of marking the body's end, so an announced length is ignored for a
    // chunked reply.
    if (reply.inChunks)
        out += "Transfer-Encoding: chunked\r\n";
    else
        out += "Content-Length: " + QByteArray::number(reply.announcedLength.value_or(reply.body.size())) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    out += "\r\n";
    if (!reply.inChunks) {
        socket->write(out + reply.body);
        return;
    }
    // Each chunk is preceded by its size in hexadecimal: a body of 100000 bytes goes out as 10000
    // (65536) and 86a0 (34464). An empty body skips the loop, leaving at most the closing chunk.
    constexpr qsizetype chunkSize = 64 * 1024;
    for (qsizetype at = 0; at < reply.body.size(); at += chunkSize) {
        const QByteArray chunk = reply.body.mid(at, chunkSize);
        out += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    if (!reply.unfinished)
        out += "0\r\n\r\n";
    socket->write(out);
}

#pragma once

#include <QAbstractHttpServer>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <optional>

// A stand-in for the maker's server and the authentication service on loopback: it records every
// request and answers from a script (status, body, headers, a delay, or a dropped connection; a redirect;
// a body in chunks, or one that never ends).
class QNetworkAccessManager;

class FakeHttpServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QString path;
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;

        QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
        QJsonValue json() const;
    };

    struct Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0;
        bool drop = false; // close the connection without answering
        // The Content-Length sent instead of the body's size; a larger one leaves the answer unfinished.
        std::optional<qint64> announcedLength;
        bool inChunks = false;   // no Content-Length: the body goes out in chunks of 64 KiB
        bool unfinished = false; // with inChunks: the closing chunk never comes and the connection stays open

        static Reply json(int status, const QJsonValue &value);
        static Reply text(int status, const QByteArray &body, const QByteArray &contentType = "text/plain");
        static Reply dropped();
        // A redirect to location, with an empty body.
        static Reply redirect(int status, const QUrl &location);
        Reply delayed(int ms) const;
        // This reply announcing length as its Content-Length.
        Reply announcing(qint64 length) const;
        // This reply's body in chunks; when unfinished, the answer never ends.
        Reply chunked(bool finished = true) const;
    };

    explicit FakeHttpServer(QObject *parent = nullptr);

    // Listens on 127.0.0.1 at a free port; false when it cannot.
    bool start();
    // "http://127.0.0.1:<port>"
    QUrl url() const;

    // The standing reply for a method and path ("GET", "/api/health").
    void on(const QByteArray &method, const QString &path, const Reply &reply);
    // A reply used once, before the standing one; several queue up in order.
    void enqueue(const QByteArray &method, const QString &path, const Reply &reply);

    // A reply made from the request itself, for a route whose answer depends on what was sent; it comes
    // before the queued and standing replies of that route.
    using Responder = std::function<Reply(const Request &)>;
    void respond(const QByteArray &method, const QString &path, Responder responder);
    QList<Request> requests() const { return m_requests; }
    QList<Request> requestsTo(const QString &path) const;
    int count(const QString &path) const { return int(requestsTo(path).size()); }
    void clearRequests() { m_requests.clear(); }

    // Sends a request of its own through network and waits for its answer: whatever the event loop and the
    // server held before the call has been handled by then. Lets a test see that something did not happen
    // without waiting a fixed time. The request is not recorded. False when no answer came.
    bool roundTrip(QNetworkAccessManager &network);

Q_SIGNALS:
    void requestReceived(const QString &path);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    static QString routeKey(const QByteArray &method, const QString &path);
    void answer(QTcpSocket *socket, const Reply &reply);

    quint16 m_port = 0;
    QHash<QString, Reply> m_standing;
    QHash<QString, QList<Reply>> m_queued;
    QHash<QString, Responder> m_responders;
    QList<Request> m_requests;
};
Q_DECLARE_METATYPE(FakeHttpServer::Reply)

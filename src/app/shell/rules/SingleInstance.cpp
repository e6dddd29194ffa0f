/*
 * Keeps one instance per socket path and passes the arguments of later starts to it. claim first
 * tries to deliver them to whoever listens on the path, and only when nobody answers does it
 * listen there itself. The message is one line of JSON, written by messageOf and read back in
 * accept, which emits received with the list. A non-null m_server is what marks this process as
 * the holder; release clears it, after which claim can be called again. Both ends check that the
 * peer belongs to the same user and apply the same size limits.
 */
#include "SingleInstance.h"

#include "Language.h"
#include "LocalPeer.h"
#include "Log.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

// Compact JSON escapes line breaks inside strings, so the newline added here is the only one and
// marks the end of the message: a and b become ["a","b"] and a newline.
QByteArray messageOf(const QStringList &arguments)
{
    return QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n';
}

// Why the arguments cannot be handed over; none when they can.
std::optional<QString> tooLong(const QStringList &arguments, const QByteArray &message)
{
    for (const QString &argument : arguments) {
        if (argument.size() > SingleInstance::maximumArgument)
            return trf("An argument is too long: at most %lld characters.", qint64(SingleInstance::maximumArgument));
    }
    // This limit counts the encoded bytes with the newline, so many short arguments can exceed it
    // although each one passed the check above.
    if (message.size() > SingleInstance::maximumMessage)
        return ::tr("The command is too long to hand to Ostrelle OS.");
    return std::nullopt;
}

SingleInstance::Claim refused(const QString &why)
{
    return {SingleInstance::Claim::Outcome::refused, why};
}

} // namespace

SingleInstance::SingleInstance(const QString &socketDir, QObject *parent)
    : QObject(parent)
    , m_path(QDir(socketDir).filePath(QStringLiteral("vellmora-quibra.socket")))
{}

SingleInstance::~SingleInstance() = default;

// Blocks the caller; each of the three waits gets the full timeout, so the total can reach three
// times timeoutMs.
SingleInstance::Forward SingleInstance::forward(const QString &socketPath, const QByteArray &message, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return Forward::noAnswer;
    // Nothing goes to a socket another user bound first: it would learn the start's words and keep it from running.
    if (!LocalPeer::isOwnUser(socket.socketDescriptor())) {
        Log::write(QStringLiteral("instance socket of another user refused"));
        socket.abort();
        return Forward::foreign;
    }
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return Forward::noAnswer;
    // The running instance closes the connection once it has read the message.
    socket.waitForDisconnected(timeoutMs);
    // Reported even if the last wait ran out, because the bytes were already written by then.
    return Forward::delivered;
}

// An empty result means that nobody answered, which claim takes as leave to listen on the path
// itself.
std::optional<SingleInstance::Claim> SingleInstance::handOver(const QByteArray &message) const
{
    switch (forward(m_path, message)) {
    case Forward::delivered:
        return Claim{Claim::Outcome::forwarded, {}};
    case Forward::foreign:
        return refused(::tr("Another user's program holds the socket of Ostrelle OS, so nothing was handed over."));
    case Forward::noAnswer:
        break;
    }
    return std::nullopt;
}

SingleInstance::Claim SingleInstance::claim(const QStringList &arguments)
{
    // Already the holder: a repeated call neither sends a message nor replaces the server.
    if (m_server)
        return {};
    const QByteArray message = messageOf(arguments);
    if (const std::optional<QString> why = tooLong(arguments, message)) {
        Log::write(QStringLiteral("instance arguments too long"));
        return refused(*why);
    }
    if (const std::optional<Claim> handed = handOver(message))
        return *handed;
    // Nobody answered: a socket file left there belongs to an instance that ended without cleaning up.
    QLocalServer::removeServer(m_path);
    m_server = new QLocalServer(this);
    // The option has to be set before listen, which creates the socket with access for this user
    // only.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path)) {
        // Another start won the race between our check and our listen: hand over to it.
        delete m_server;
        m_server = nullptr;
        // If this second attempt gets no answer either, the default claim is returned while
        // m_server stays null, so isPrimary is false.
        return handOver(message).value_or(Claim{});
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return {};
}

// Frees the path so that another process can claim it; a second call does nothing.
void SingleInstance::release()
{
    if (!m_server)
        return;
    m_server->close();
    delete m_server;
    m_server = nullptr;
}

bool SingleInstance::isPrimary() const
{
    return m_server != nullptr;
}

void SingleInstance::accept()
{
    // One newConnection signal can stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!LocalPeer::isOwnUser(socket->socketDescriptor())) {
            Log::write(QStringLiteral("instance connection of another user refused"));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Checked before looking for a full line, so a sender that never ends its line can't
            // make the buffer grow without limit.
            if (socket->bytesAvailable() > maximumMessage) {
                Log::write(QStringLiteral("instance message too long"));
                socket->abort();
                return;
            }
            // The message may arrive in pieces; the bytes stay buffered until a later readyRead
            // completes the line.
            if (!socket->canReadLine())
                return;
            const QJsonDocument document = QJsonDocument::fromJson(socket->readLine().trimmed());
            // Closing before the content is judged releases the sender, which waits for the
            // disconnect; it therefore counts even an unreadable message as delivered.
            socket->disconnectFromServer();
            if (!document.isArray()) {
                Log::write(QStringLiteral("instance message unreadable"));
                return;
            }
            QStringList arguments;
            for (const QJsonValue &value : document.array()) {
                // One argument over the limit drops the whole message, so received is not emitted
                // with a partial list. Values that aren't strings come through as empty strings.
                if (value.toString().size() > maximumArgument) {
                    Log::write(QStringLiteral("instance argument too long"));
                    return;
                }
                arguments.append(value.toString());
            }
            Q_EMIT received(arguments);
        });
    }
}

#include "SingleInstance.h"

#include "Log.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
constexpr qsizetype maximumMessage = 64 * 1024;
}

SingleInstance::SingleInstance(const QString &runtimeDir, QObject *parent)
    : QObject(parent)
    , m_path(QDir(runtimeDir).filePath(QStringLiteral("vellmora-quibra.socket")))
{}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::forward(const QString &socketPath, const QStringList &arguments, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray message = QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact);
    message.append('\n');
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The running instance closes the connection once it has read the message.
    socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::claim(const QStringList &arguments)
{
    if (m_server)
        return true;
    if (forward(m_path, arguments))
        return false;
    // Nobody answered: a socket file left there belongs to an instance that ended without cleaning up.
    QLocalServer::removeServer(m_path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path)) {
        // Another start won the race between our check and our listen: hand over to it.
        delete m_server;
        m_server = nullptr;
        return !forward(m_path, arguments);
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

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
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > maximumMessage) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            const QJsonDocument document = QJsonDocument::fromJson(socket->readLine().trimmed());
            socket->disconnectFromServer();
            if (!document.isArray()) {
                Log::write(QStringLiteral("instance message unreadable"));
                return;
            }
            QStringList arguments;
            for (const QJsonValue &value : document.array())
                arguments.append(value.toString());
            Q_EMIT received(arguments);
        });
    }
}

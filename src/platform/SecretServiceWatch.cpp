#include "SecretServiceWatch.h"

#include <QDBusConnection>
#include <QLibrary>

namespace {

const QString service = QStringLiteral("org.freedesktop.secrets");

} // namespace

SecretServiceWatch::SecretServiceWatch(QObject *parent)
    : QObject(parent)
    , m_watcher(service, QDBusConnection::sessionBus(), QDBusServiceWatcher::WatchForOwnerChange)
{
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &owner) {
                if (owner.isEmpty())
                    return;
                forgetOldService();
                Q_EMIT changed();
            });
    // A bus signal is joined by its member's name: QtDBus has no other way.
    QDBusConnection::sessionBus().connect(service, QStringLiteral("/org/freedesktop/secrets"),
                                          QStringLiteral("org.freedesktop.Secret.Service"),
                                          QStringLiteral("CollectionChanged"), this, SLOT(collectionChanged()));
}

void SecretServiceWatch::forgetOldService()
{
    // libsecret, which the keychain layer loads, keeps its session with the service it first reached; a service
    // started again knows nothing of it, so that connection is dropped and the next call makes a new one.
    QLibrary libsecret(QStringLiteral("secret-1"), 0);
    using Disconnect = void (*)();
    if (const auto disconnect = reinterpret_cast<Disconnect>(libsecret.resolve("secret_service_disconnect")))
        disconnect();
}

void SecretServiceWatch::collectionChanged()
{
    Q_EMIT changed();
}

#include "SecretServiceWatch.h"

#include <QDBusConnection>

SecretServiceWatch::SecretServiceWatch(QObject *parent)
    : QObject(parent)
    , m_watcher(QStringLiteral("org.freedesktop.secrets"), QDBusConnection::sessionBus(),
                QDBusServiceWatcher::WatchForOwnerChange)
{
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &owner) {
                if (!owner.isEmpty())
                    Q_EMIT appeared();
            });
}

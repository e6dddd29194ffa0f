/*
 * Tries the desktop portal first and passes the file's URL to the fallback if the file can't be
 * opened for reading or the call returns an error. The call is asynchronous, so open() returns
 * before the outcome is known.
 */
#include "PortalFileOpener.h"

#include "BrowserOpener.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QUrl>

PortalFileOpener::PortalFileOpener(QDBusConnection sessionBus, BrowserOpener &fallback, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(sessionBus))
    , m_fallback(fallback)
{}

void PortalFileOpener::open(const QString &path)
{
    const QUrl address = QUrl::fromLocalFile(path);
    QFile file(path);
    // The portal needs an open descriptor, so without one there is nothing to send it.
    if (!file.open(QIODevice::ReadOnly)) {
        m_fallback.open(address);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.OpenURI"), QStringLiteral("OpenFile"));
    // The descriptor is duplicated into the message, so the file may close here.
    call << QString() << QVariant::fromValue(QDBusUnixFileDescriptor(file.handle()))
         << QVariantMap{{QStringLiteral("ask"), true}};
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, address](QDBusPendingCallWatcher *done) {
        // Only an error reply to the call itself leads to the fallback; what the user does later
        // in the portal's dialog isn't followed here.
        if (done->isError())
            m_fallback.open(address);
        done->deleteLater();
    });
}

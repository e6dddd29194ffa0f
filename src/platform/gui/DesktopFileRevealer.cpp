/*
 * Tries a D-Bus call to the file manager first, and opens the containing folder when there is no
 * bus, no such service or the call cannot be sent.
 */
#include "DesktopFileRevealer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void DesktopFileRevealer::reveal(const QString &path)
{
    const QFileInfo file(path);
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Stays null without a session bus, which makes offered false.
    QDBusConnectionInterface *names = bus.isConnected() ? bus.interface() : nullptr;
    // The file manager is usually started on demand, so an activatable name counts as present.
    const bool offered = names && (names->isServiceRegistered(service).value() ||
                                   names->activatableServiceNames().value().contains(service));
    if (offered) {
        QDBusMessage message = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/FileManager1"),
                                                              service, QStringLiteral("ShowItems"));
        message << QStringList{QUrl::fromLocalFile(file.absoluteFilePath()).toString()} << QString();
        // True means the message was queued; no reply is awaited, so the caller is not held up
        // while the file manager starts.
        if (bus.send(message))
            return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
}

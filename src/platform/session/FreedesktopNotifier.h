#pragma once

#include "Notifier.h"

#include <QDBusConnection>
#include <QHash>
#include <QList>

#include <utility>

// Notifications through the desktop's notification service (org.freedesktop.Notifications on the session
// bus). The service's numeric ids are kept per tag, so a note replaces its own earlier one and a click is
// traced back to its tag.
class FreedesktopNotifier : public Notifier
{
    Q_OBJECT

public:
    explicit FreedesktopNotifier(QObject *parent = nullptr);
    // Talks to the service on the given bus; tests hand in a private bus.
    explicit FreedesktopNotifier(QDBusConnection bus, QObject *parent = nullptr);

    void show(const Note &note) override;
    // Allowed when the service answers (a service started on demand starts here).
    void readAllowed() override;

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &action);
    void onClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    QHash<QString, uint> m_ids; // tag → the service's id of the note on screen
    QList<std::pair<uint, QString>> m_earlyActions; // clicks on ids not known yet, oldest first
};

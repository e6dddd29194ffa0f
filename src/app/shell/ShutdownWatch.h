#pragma once

#include <QDBusConnection>
#include <QObject>

// Tells when the system is shutting down: logind's PrepareForShutdown(true) on the system bus.
class ShutdownWatch : public QObject
{
    Q_OBJECT

public:
    explicit ShutdownWatch(QDBusConnection systemBus = QDBusConnection::systemBus(), QObject *parent = nullptr);

Q_SIGNALS:
    void shuttingDown();

private Q_SLOTS:
    void prepareForShutdown(bool starting);
};

#pragma once

#include <QProcess>
#include <QString>

// A message bus of the test's own: dbus-daemon with the session configuration, stopped when this goes.
struct PrivateBus
{
    QProcess daemon;
    QString address; // where clients connect, once started

    // Starts the daemon and reads its address; false when dbus-daemon cannot start or says nothing.
    bool start()
    {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted(5000))
            return false;
        while (!daemon.canReadLine()) {
            if (!daemon.waitForReadyRead(5000))
                return false;
        }
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        return !address.isEmpty();
    }

    ~PrivateBus()
    {
        daemon.terminate();
        daemon.waitForFinished(5000);
    }
};

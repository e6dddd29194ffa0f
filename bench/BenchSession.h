#pragma once

#include "ChildProcess.h"
#include "PrivateBus.h"
#include "TempHome.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

#include <optional>

// What a bench that starts the real app needs around it: an X server, a temporary home and a session bus of its
// own, and the environment that puts a program on them.
struct BenchSession
{
    QProcess xvfb;
    TempHome home;
    PrivateBus bus;
    QString display;
    QProcessEnvironment environment; // with the temporary home's folders

    // Starts the server and the bus; what failed, or nothing.
    std::optional<QString> start(QSize screen)
    {
        ChildProcess::endsWithTest(xvfb);
        ChildProcess::endsWithTest(bus.daemon);
        QString problem;
        const std::optional<QString> started = ChildProcess::startXServer(xvfb, screen, problem);
        if (!started)
            return problem;
        if (!home.isValid() || !bus.start())
            return QStringLiteral("no temporary home or session bus");
        display = *started;
        environment = ChildProcess::x11Session(display);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
        return std::nullopt;
    }
};

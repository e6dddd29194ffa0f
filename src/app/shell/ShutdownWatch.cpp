/*
 * Turns logind's announcement of a system shutdown into a Qt signal.
 */
#include "ShutdownWatch.h"

ShutdownWatch::ShutdownWatch(QDBusConnection systemBus, QObject *parent)
    : QObject(parent)
{
    // The slot is found by name at run time, so its signature must stay in step with this string.
    systemBus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                      QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForShutdown"), this,
                      SLOT(prepareForShutdown(bool)));
}

void ShutdownWatch::prepareForShutdown(bool starting)
{
    if (starting)
        Q_EMIT shuttingDown();
}

/*
 * Answers permission questions by looking at what the machine offers: the Qt platform, audio
 * devices, model files and D-Bus service names. Each answer is worked out afresh on every call, so
 * a device or model added later shows up at the next query.
 */
#include "LinuxPermissionProbe.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QAudioDevice>
#include <QMediaDevices>

QString LinuxPermissionProbe::defaultSpeechModel()
{
    return QStringLiteral("/usr/share/pocketsphinx/model/en-us");
}

LinuxPermissionProbe::LinuxPermissionProbe(QString speechModel)
    : m_speechModel(std::move(speechModel))
{}

bool LinuxPermissionProbe::screenCaptureAllowed()
{
    // This is the platform plugin Qt runs on, so an application using xcb through XWayland also
    // gets true.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

PermissionProbe::Status LinuxPermissionProbe::microphone()
{
    return QMediaDevices::audioInputs().isEmpty() ? Status::Denied : Status::Authorized;
}

PermissionProbe::Status LinuxPermissionProbe::speech()
{
    return speechModelInstalled(m_speechModel) ? Status::Authorized : Status::Denied;
}

bool LinuxPermissionProbe::speechModelInstalled(const QString &folder)
{
    const QDir dir(folder);
    // All three must be present. Only their existence and kind are checked, not their contents.
    return QFileInfo(dir.filePath(QStringLiteral("en-us"))).isDir() &&
           QFileInfo(dir.filePath(QStringLiteral("en-us.lm.bin"))).isFile() &&
           QFileInfo(dir.filePath(QStringLiteral("cmudict-en-us.dict"))).isFile();
}

PermissionProbe::CalendarAccess LinuxPermissionProbe::calendar()
{
    const QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return CalendarAccess::NotDetermined;
    const QString prefix = QStringLiteral("org.gnome.evolution.dataserver.Calendar");
    // Activatable names count too, since the service may not have been started yet. A failed query
    // adds an empty list.
    const QStringList names = bus->registeredServiceNames().value() + bus->activatableServiceNames().value();
    // A prefix match accepts names with a version suffix, such as "Calendar8".
    for (const QString &name : names)
        if (name.startsWith(prefix))
            return CalendarAccess::FullAccess;
    return CalendarAccess::NotDetermined;
}

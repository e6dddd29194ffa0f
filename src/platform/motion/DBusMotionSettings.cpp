#include "DBusMotionSettings.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString interfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");

const QString powerService = QStringLiteral("net.hadess.PowerProfiles");
const QString powerPath = QStringLiteral("/net/hadess/PowerProfiles");
const QString powerInterface = QStringLiteral("net.hadess.PowerProfiles");
const QString activeProfile = QStringLiteral("ActiveProfile");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

DBusMotionSettings::DBusMotionSettings(QDBusConnection sessionBus, QDBusConnection systemBus, QObject *parent)
    : MotionSettings(parent)
    , m_session(std::move(sessionBus))
    , m_system(std::move(systemBus))
{
    if (m_session.isConnected()) {
        m_session.connect(portalService, portalPath, portalSettings, QStringLiteral("SettingChanged"), this,
                          SLOT(onSettingChanged(QString, QString, QDBusVariant)));
        readReduceMotion();
    }
    if (m_system.isConnected()) {
        m_system.connect(powerService, powerPath, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                         SLOT(onPowerPropertiesChanged(QString, QVariantMap, QStringList)));
        readPowerProfile();
    }
}

DBusMotionSettings::DBusMotionSettings(QObject *parent)
    : DBusMotionSettings(QDBusConnection::sessionBus(), QDBusConnection::systemBus(), parent)
{}

QVariant DBusMotionSettings::unwrap(const QVariant &value)
{
    QVariant inner = value;
    while (inner.metaType() == QMetaType::fromType<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    return inner;
}

bool DBusMotionSettings::reduceMotionFrom(const QVariant &enableAnimations)
{
    const QVariant value = unwrap(enableAnimations);
    // Only an explicit "animations off" reduces motion; anything else leaves motion on.
    return value.metaType() == QMetaType::fromType<bool>() && !value.toBool();
}

bool DBusMotionSettings::lowPowerFrom(const QVariant &activeProfile)
{
    const QVariant value = unwrap(activeProfile);
    return value.metaType() == QMetaType::fromType<QString>() && value.toString() == QLatin1String("power-saver");
}

void DBusMotionSettings::readReduceMotion()
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(portalService, portalPath, portalSettings, QStringLiteral("Read"));
    call << interfaceGroup << animationsKey;
    auto *watcher = new QDBusPendingCallWatcher(m_session.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        finished->deleteLater();
        if (!reply.isError())
            setReduceMotion(reduceMotionFrom(QVariant::fromValue(reply.value())));
    });
}

void DBusMotionSettings::readPowerProfile()
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(powerService, powerPath, propertiesInterface, QStringLiteral("Get"));
    call << powerInterface << activeProfile;
    auto *watcher = new QDBusPendingCallWatcher(m_system.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        finished->deleteLater();
        if (!reply.isError())
            setLowPowerMode(lowPowerFrom(QVariant::fromValue(reply.value())));
    });
}

void DBusMotionSettings::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group == interfaceGroup && key == animationsKey)
        setReduceMotion(reduceMotionFrom(value.variant()));
}

void DBusMotionSettings::onPowerPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                                  const QStringList &invalidated)
{
    if (interface != powerInterface)
        return;
    const auto found = changed.constFind(activeProfile);
    if (found != changed.constEnd())
        setLowPowerMode(lowPowerFrom(*found));
    else if (invalidated.contains(activeProfile))
        readPowerProfile();
}

void DBusMotionSettings::setReduceMotion(bool on)
{
    m_reduceMotion = on;
    Q_EMIT reduceMotionChanged();
}

void DBusMotionSettings::setLowPowerMode(bool on)
{
    m_lowPowerMode = on;
    Q_EMIT lowPowerModeChanged();
}

/*
 * Keeps two flags up to date from D-Bus without blocking: one from a portal setting on the session
 * bus, one from a power profile on the system bus. Each source has its own path: a reply or signal
 * carries a variant, a static rule turns it into a bool, and a setter stores and announces it. The
 * constructors only start this, so both flags stay false until the event loop delivers a first
 * answer. Failed reads leave the flags as they were.
 */
#include "DBusMotionSettings.h"

#include "DBusPortalSetting.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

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
    , m_system(std::move(systemBus))
{
    // The setting is a child of this object, so it lives as long as the lambda that refers to it.
    // Its first read is answered through the event loop, after the signal is connected.
    followAnimations(*new DBusPortalSetting(std::move(sessionBus), interfaceGroup, animationsKey, this));
    followPower();
}

DBusMotionSettings::DBusMotionSettings(PortalSetting &enableAnimations, QDBusConnection systemBus, QObject *parent)
    : MotionSettings(parent)
    , m_system(std::move(systemBus))
{
    followAnimations(enableAnimations);
    followPower();
}

DBusMotionSettings::DBusMotionSettings(QObject *parent)
    : DBusMotionSettings(QDBusConnection::sessionBus(), QDBusConnection::systemBus(), parent)
{}

void DBusMotionSettings::followAnimations(PortalSetting &enableAnimations)
{
    connect(&enableAnimations, &PortalSetting::valueChanged, this,
            [this, &enableAnimations] { setReduceMotion(reduceMotionFrom(enableAnimations.value())); });
}

void DBusMotionSettings::followPower()
{
    // Without a system bus nothing is subscribed or read, and the low power flag keeps its initial
    // false.
    if (!m_system.isConnected())
        return;
    // Subscribing comes before the first read, so a change made between the two is still reported.
    m_system.connect(powerService, powerPath, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                     SLOT(onPowerPropertiesChanged(QString, QVariantMap, QStringList)));
    readPowerProfile();
}

QVariant DBusMotionSettings::unwrap(const QVariant &value)
{
    return DBusPortalSetting::unwrap(value);
}

bool DBusMotionSettings::reduceMotionFrom(const QVariant &enableAnimations)
{
    // A bool false gives true here; a bool true, an invalid variant or another type such as the
    // string "false" gives false.
    const QVariant value = unwrap(enableAnimations);
    // Only an explicit "animations off" reduces motion; anything else leaves motion on.
    return value.metaType() == QMetaType::fromType<bool>() && !value.toBool();
}

bool DBusMotionSettings::lowPowerFrom(const QVariant &activeProfile)
{
    // The type is checked first, so only a real string can match: "power-saver" gives true, while
    // "balanced" or an invalid variant gives false.
    const QVariant value = unwrap(activeProfile);
    return value.metaType() == QMetaType::fromType<QString>() && value.toString() == QLatin1String("power-saver");
}

void DBusMotionSettings::readPowerProfile()
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(powerService, powerPath, propertiesInterface, QStringLiteral("Get"));
    call << powerInterface << activeProfile;
    // The watcher is a child of this object, so a reply arriving after destruction never reaches
    // the lambda.
    auto *watcher = new QDBusPendingCallWatcher(m_system.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        finished->deleteLater();
        if (!reply.isError())
            setLowPowerMode(lowPowerFrom(QVariant::fromValue(reply.value())));
    });
}

void DBusMotionSettings::onPowerPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                                  const QStringList &invalidated)
{
    // PropertiesChanged names the interface whose properties changed, and others at the same path
    // are of no interest.
    if (interface != powerInterface)
        return;
    // The signal either carries the new value or merely lists the property as invalidated; in the
    // second case the value has to be fetched again.
    const auto found = changed.constFind(activeProfile);
    if (found != changed.constEnd())
        setLowPowerMode(lowPowerFrom(*found));
    else if (invalidated.contains(activeProfile))
        readPowerProfile();
}

void DBusMotionSettings::setReduceMotion(bool on)
{
    // Stored before the signal, so a slot that calls the getter sees the new value.
    m_reduceMotion = on;
    Q_EMIT reduceMotionChanged();
}

void DBusMotionSettings::setLowPowerMode(bool on)
{
    m_lowPowerMode = on;
    Q_EMIT lowPowerModeChanged();
}

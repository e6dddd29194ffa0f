#include "PortalInterfaceSoundPreference.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString soundGroup = QStringLiteral("org.gnome.desktop.sound");
const QString eventSoundsKey = QStringLiteral("event-sounds");

QVariant unwrap(const QVariant &value)
{
    QVariant inner = value;
    while (inner.metaType() == QMetaType::fromType<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    return inner;
}

} // namespace

PortalInterfaceSoundPreference::PortalInterfaceSoundPreference(QDBusConnection sessionBus, QObject *parent)
    : InterfaceSoundPreference(parent)
    , m_session(std::move(sessionBus))
{
    if (!m_session.isConnected())
        return;
    m_session.connect(portalService, portalPath, portalSettings, QStringLiteral("SettingChanged"), this,
                      SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(portalService, portalPath, portalSettings, QStringLiteral("Read"));
    call << soundGroup << eventSoundsKey;
    auto *watcher = new QDBusPendingCallWatcher(m_session.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        finished->deleteLater();
        if (!reply.isError())
            m_allowed = allowedFrom(QVariant::fromValue(reply.value()));
    });
}

PortalInterfaceSoundPreference::PortalInterfaceSoundPreference(QObject *parent)
    : PortalInterfaceSoundPreference(QDBusConnection::sessionBus(), parent)
{}

bool PortalInterfaceSoundPreference::allowedFrom(const QVariant &eventSounds)
{
    const QVariant value = unwrap(eventSounds);
    return value.metaType() != QMetaType::fromType<bool>() || value.toBool();
}

void PortalInterfaceSoundPreference::onSettingChanged(const QString &group, const QString &key,
                                                      const QDBusVariant &value)
{
    if (group == soundGroup && key == eventSoundsKey)
        m_allowed = allowedFrom(value.variant());
}

/*
 * Fetches one setting over D-Bus and then follows its change signal. Replies and signals meet in
 * set(), which strips the D-Bus wrapping, stores the value and announces it. Subscription comes
 * before the first read so that no change falls between them.
 */
#include "DBusPortalSetting.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString readOne = QStringLiteral("ReadOne");
const QString readAny = QStringLiteral("Read");

} // namespace

DBusPortalSetting::DBusPortalSetting(QDBusConnection sessionBus, QString group, QString key, QObject *parent)
    : PortalSetting(parent)
    , m_bus(std::move(sessionBus))
    , m_group(std::move(group))
    , m_key(std::move(key))
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(portalService, portalPath, portalSettings, QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    read(readOne);
}

QVariant DBusPortalSetting::unwrap(const QVariant &value)
{
    QVariant inner = value;
    // Runs once per layer: a number wrapped twice takes two passes, and a plain or invalid value
    // passes through untouched.
    while (inner.metaType() == QMetaType::fromType<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    return inner;
}

void DBusPortalSetting::read(const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, portalSettings, method);
    call << m_group << m_key;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // The method name is captured so that the reply handler knows which of the two calls failed.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        finished->deleteLater();
        if (reply.isError()) {
            // Portals before version 2 know only Read.
            if (method == readOne && reply.error().type() == QDBusError::UnknownMethod)
                read(readAny);
            // Other errors end the attempt with the held value unchanged and no signal. As only
            // ReadOne can trigger the retry, a failing Read can't loop.
            return;
        }
        set(QVariant::fromValue(reply.value()));
    });
}

void DBusPortalSetting::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    // The portal sends this signal for every setting it publishes, so both group and key must
    // match.
    if (group != m_group || key != m_key)
        return;
    set(value.variant());
}

void DBusPortalSetting::set(const QVariant &value)
{
    m_value = unwrap(value);
    Q_EMIT valueChanged();
}

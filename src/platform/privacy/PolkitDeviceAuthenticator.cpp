#include "PolkitDeviceAuthenticator.h"

#include <QCoroDBusPendingCall>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QMap>
#include <QVariantMap>

namespace {

const QString authorityService = QStringLiteral("org.freedesktop.PolicyKit1");
const QString authorityPath = QStringLiteral("/org/freedesktop/PolicyKit1/Authority");
const QString authorityInterface = QStringLiteral("org.freedesktop.PolicyKit1.Authority");
constexpr uint allowUserInteraction = 1;
// The agent's password dialog may stay up a long time; the call must not time out under the user's hands.
constexpr int interactiveTimeoutMs = 15 * 60 * 1000;
constexpr int quietTimeoutMs = 10 * 1000;

// The subject (sa{sv}): this process, named by its unique name on the bus.
struct Subject
{
    QString kind;
    QVariantMap details;
};

QDBusArgument &operator<<(QDBusArgument &argument, const Subject &subject)
{
    argument.beginStructure();
    argument << subject.kind << subject.details;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Subject &subject)
{
    argument.beginStructure();
    argument >> subject.kind >> subject.details;
    argument.endStructure();
    return argument;
}

// Errors that mean nobody here can answer, as opposed to an answer of no.
bool meansUnavailable(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::Disconnected:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
        return true;
    default:
        break;
    }
    // The authority refuses an action it does not know: the action file is not installed.
    return error.name() == QLatin1String("org.freedesktop.PolicyKit1.Error.Failed") &&
           error.message().contains(QLatin1String("not registered"));
}

} // namespace

Q_DECLARE_METATYPE(Subject)

QString PolkitDeviceAuthenticator::actionId()
{
    return QStringLiteral("app.torvanel.vellmora-quibra.confirm-owner");
}

PolkitDeviceAuthenticator::PolkitDeviceAuthenticator(QDBusConnection connection)
    : m_connection(std::move(connection))
{
    qDBusRegisterMetaType<Subject>();
    qDBusRegisterMetaType<QMap<QString, QString>>();
}

QCoro::Task<DeviceAuthenticator::Outcome> PolkitDeviceAuthenticator::authenticate(QString reason)
{
    Q_UNUSED(reason) // polkit takes its prompt from the action file for callers like us
    co_return co_await check(true);
}

QCoro::Task<bool> PolkitDeviceAuthenticator::canAuthenticate()
{
    co_return co_await check(false) != Outcome::Unavailable;
}

QCoro::Task<DeviceAuthenticator::Outcome> PolkitDeviceAuthenticator::check(bool interactive)
{
    if (!m_connection.isConnected())
        co_return Outcome::Unavailable;

    const Subject subject{QStringLiteral("system-bus-name"), {{QStringLiteral("name"), m_connection.baseService()}}};
    QDBusMessage message = QDBusMessage::createMethodCall(authorityService, authorityPath, authorityInterface,
                                                          QStringLiteral("CheckAuthorization"));
    // Details stay empty: polkit refuses details from callers that are neither root nor the action's owner.
    message << QVariant::fromValue(subject) << actionId() << QVariant::fromValue(QMap<QString, QString>())
            << uint(interactive ? allowUserInteraction : 0) << QString();
    message.setInteractiveAuthorizationAllowed(interactive);

    const QDBusPendingCall call = m_connection.asyncCall(message, interactive ? interactiveTimeoutMs : quietTimeoutMs);
    const QDBusMessage reply = co_await call;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        const QDBusError error(reply);
        co_return meansUnavailable(error) ? Outcome::Unavailable : Outcome::Refused;
    }

    // (bba{ss}): authorised, challenge, details.
    const QList<QVariant> arguments = reply.arguments();
    if (arguments.isEmpty() || !arguments.first().canConvert<QDBusArgument>())
        co_return Outcome::Refused;
    const QDBusArgument result = arguments.first().value<QDBusArgument>();
    bool authorized = false;
    bool challenge = false;
    QMap<QString, QString> details;
    result.beginStructure();
    result >> authorized >> challenge >> details;
    result.endStructure();

    if (authorized)
        co_return Outcome::Confirmed;
    // Asked with interaction and still only a challenge: no authentication agent could run for this session.
    // Asked without interaction, a challenge means an agent would be asked.
    if (challenge)
        co_return interactive ? Outcome::Unavailable : Outcome::Confirmed;
    co_return Outcome::Refused;
}

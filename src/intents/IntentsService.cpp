#include "IntentsService.h"

#include "Intents.h"
#include "Log.h"

#include <QDBusConnectionInterface>

IntentsService::IntentsService(Intents &intents, QObject *parent)
    : QObject(parent)
    , m_intents(intents)
{}

std::optional<QString> IntentsService::publish(QDBusConnection connection)
{
    if (!connection.isConnected())
        return QStringLiteral("no session bus");
    if (!connection.registerObject(objectPath(), this, QDBusConnection::ExportAllSlots))
        return QStringLiteral("object path taken");
    if (!connection.registerService(serviceName())) {
        connection.unregisterObject(objectPath());
        return QStringLiteral("name taken");
    }
    return std::nullopt;
}

QString IntentsService::refuse(const QString &why)
{
    Log::write(QStringLiteral("intent refused: text too long"));
    if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, why);
    return {};
}

void IntentsService::later(std::function<void()> action)
{
    // What an action starts may ask the user first (sharing with the companion, screen access) in a dialog that runs
    // until they answer; the caller waits for nothing of that, so the call is answered before it begins.
    QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
}

QString IntentsService::RudizOv()
{
    later([this] { m_intents.rudizOv(); });
    return {};
}

QString IntentsService::Quibra()
{
    later([this] { m_intents.quibra(); });
    return {};
}

QString IntentsService::TalkToVellmora(const QString &about)
{
    if (const std::optional<QString> refusal = Intents::talkRefusal(about))
        return refuse(*refusal);
    later([this, about] { m_intents.talk(about); });
    return {};
}

QString IntentsService::SetIntention(const QString &intention)
{
    if (const std::optional<QString> refusal = Intents::intentionRefusal(intention))
        return refuse(*refusal);
    return m_intents.setIntention(intention);
}

QString IntentsService::ZovozScore()
{
    return m_intents.zovozScore();
}

QString IntentsService::BlockFront()
{
    later([this] { m_intents.blockFront(); });
    return {};
}

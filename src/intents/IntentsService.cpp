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

QString IntentsService::RudizOv()
{
    return m_intents.rudizOv();
}

QString IntentsService::Quibra()
{
    return m_intents.quibra();
}

QString IntentsService::TalkToVellmora(const QString &about)
{
    if (const std::optional<QString> refusal = Intents::talkRefusal(about))
        return refuse(*refusal);
    return m_intents.talk(about);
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
    return m_intents.blockFront();
}

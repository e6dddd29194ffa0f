#include "Intents.h"

#include "IntentTarget.h"
#include "Language.h"
#include "Log.h"

Intents::Intents(IntentTarget &target)
    : m_target(target)
{}

QString Intents::rudizOv()
{
    Log::write(QStringLiteral("intent rudizOv"));
    m_target.startRudizOv();
    return {};
}

QString Intents::quibra()
{
    Log::write(QStringLiteral("intent quibra"));
    m_target.quibra();
    return {};
}

QString Intents::talk(const QString &about)
{
    Log::write(QStringLiteral("intent talk"));
    m_target.talkAbout(about);
    return {};
}

QString Intents::setIntention(const QString &intention)
{
    const QString trimmed = intention.trimmed();
    if (trimmed.isEmpty())
        return ::tr("Nothing set. Tell me one thing today is for.");
    m_target.setIntention(trimmed);
    return trf("Today's intention: %@.", trimmed);
}

QString Intents::zovozScore()
{
    const IntentTarget::Today today = m_target.today();
    return scoreDialog(today.score, today.parts);
}

QString Intents::blockFront()
{
    Log::write(QStringLiteral("intent block"));
    m_target.blockFront();
    return {};
}

QString Intents::scoreDialog(int score, const QList<DayScorePart> &parts)
{
    for (const DayScorePart &part : parts) {
        if (part.next && part.points() < part.worth)
            return trf("Your Ridid score today is %lld. Next: %@.", qint64(score), ::tr(*part.next));
    }
    return trf("Your Ridid score today is %lld.", qint64(score));
}

/*
 * Carries out the desktop's actions on an IntentTarget and words their answers. The length checks
 * are static, so the command line and the bus service can refuse a text without performing
 * anything; talk and setIntention repeat them, so the limits hold whichever way a call arrives.
 * Log lines are fixed words and leave the user's text out.
 */
#include "Intents.h"

#include "IntentTarget.h"
#include "Language.h"
#include "Log.h"
#include "Text.h"

Intents::Intents(IntentTarget &target)
    : m_target(target)
{}

std::optional<QString> Intents::talkRefusal(const QString &about)
{
    // A text of exactly the limit fits. QString counts UTF-16 units, so most emoji count as two or
    // more.
    if (about.size() <= Text::messageLimit)
        return std::nullopt;
    return trf("That is too long to talk about: at most %lld characters.", qint64(Text::messageLimit));
}

std::optional<QString> Intents::intentionRefusal(const QString &intention)
{
    if (intention.size() <= Text::intentionLimit)
        return std::nullopt;
    return trf("That intention is too long: at most %lld characters.", qint64(Text::intentionLimit));
}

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
    if (const std::optional<QString> refusal = talkRefusal(about)) {
        Log::write(QStringLiteral("intent talk refused: too long"));
        return *refusal;
    }
    Log::write(QStringLiteral("intent talk"));
    m_target.talkAbout(about);
    return {};
}

QString Intents::setIntention(const QString &intention)
{
    // The length is checked before trimming, so spaces at the ends count towards the limit.
    if (const std::optional<QString> refusal = intentionRefusal(intention)) {
        Log::write(QStringLiteral("intent intention refused: too long"));
        return *refusal;
    }
    const QString trimmed = intention.trimmed();
    // An intention of spaces only ends here without a call to the target.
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
    // The order of the parts decides, not the size of the gap: with a first part at 20 of 20 and a
    // second at 5 of 20, the second part's hint is shown. An incomplete part without a hint is
    // passed over.
    for (const DayScorePart &part : parts) {
        if (part.next && part.points() < part.worth)
            return trf("Your Ridid score today is %lld. Next: %@.", qint64(score), ::tr(*part.next));
    }
    return trf("Your Ridid score today is %lld.", qint64(score));
}

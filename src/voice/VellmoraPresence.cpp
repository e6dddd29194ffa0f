/*
 * Works out the mood afresh from the facts, the speaking flag and the moment passed in, so callers
 * decide when to look. Signals tell them of changed facts; for changes due to time alone they ask
 * for the next moment to look again. A time limit tested in the mood rule needs its counterpart
 * among those moments, or a shown mood could outlast its time.
 */
#include "VellmoraPresence.h"

#include "PresenceFacts.h"

VellmoraPresence::VellmoraPresence(const PresenceFacts &facts, QObject *parent)
    : QObject(parent)
    , m_facts(facts)
{}

void VellmoraPresence::setSpeaking(bool speaking)
{
    if (m_speaking == speaking)
        return;
    // Stored before the signals go out, so a slot that asks for the mood already sees the new
    // value.
    m_speaking = speaking;
    Q_EMIT speakingChanged();
    Q_EMIT changed();
}

VellmoraPresence::Mood VellmoraPresence::mood(const QDateTime &now) const
{
    if (m_speaking || m_facts.callActive())
        return Mood::Speaking;
    if (m_facts.chatSending())
        return Mood::Thinking;
    // An age of exactly 300,000 ms is no longer bright, which matches the moment nextChange()
    // gives for the end.
    if (const auto earned = m_facts.lastEarning(); earned && earned->msecsTo(now) < brightSeconds * 1000)
        return Mood::Bright;
    const QDateTime local = now.toLocalTime();
    const int hour = local.time().hour();
    if (hour < 5 || hour >= 21)
        return Mood::Night;
    // 1200 minutes put the evening at 20:00; a time after 21:00 changes nothing, as the hour test
    // has already returned.
    const QDateTime evening = local.date().startOfDay().addSecs(qint64(m_facts.eveningMinutes()) * 60);
    if (local >= evening)
        return Mood::Night;
    if (hour <= 11 && !m_facts.hasIntention())
        return Mood::Morning;
    return Mood::Calm;
}

QDateTime VellmoraPresence::nextChange(const QDateTime &now) const
{
    const QDateTime dayStart = now.toLocalTime().date().startOfDay();
    QDateTime next = dayStart.addDays(1);
    const auto consider = [&](const QDateTime &moment) {
        // Strictly after now: asked again at a boundary, the search moves on instead of returning
        // the same moment.
        if (moment.isValid() && moment > now && moment < next)
            next = moment;
    };
    if (const auto earned = m_facts.lastEarning())
        consider(earned->addSecs(brightSeconds));
    for (int hour : {5, 12, 21})
        consider(dayStart.addSecs(hour * 3600));
    consider(dayStart.addSecs(qint64(m_facts.eveningMinutes()) * 60));
    return next;
}

QString VellmoraPresence::moodName(Mood mood)
{
    switch (mood) {
    case Mood::Speaking:
        return QStringLiteral("speaking");
    case Mood::Thinking:
        return QStringLiteral("thinking");
    case Mood::Bright:
        return QStringLiteral("bright");
    case Mood::Night:
        return QStringLiteral("night");
    case Mood::Morning:
        return QStringLiteral("morning");
    case Mood::Calm:
        break;
    }
    return QStringLiteral("calm");
}

QString VellmoraPresence::statusLine(Mood mood)
{
    switch (mood) {
    case Mood::Speaking:
        return QString::fromUtf8(QT_TRID_NOOP("Speaking with you."));
    case Mood::Thinking:
        return QString::fromUtf8(QT_TRID_NOOP("Thinking it through."));
    case Mood::Bright:
        return QString::fromUtf8(QT_TRID_NOOP("Good, that one counts toward today."));
    case Mood::Night:
        return QString::fromUtf8(QT_TRID_NOOP("Time to wind down; tomorrow can wait."));
    case Mood::Morning:
        return QString::fromUtf8(QT_TRID_NOOP("What's the one thing today?"));
    case Mood::Calm:
        break;
    }
    return QString::fromUtf8(QT_TRID_NOOP("I'm here when you need me."));
}

// Emits without comparing moods, so listeners may find the same mood again.
void VellmoraPresence::factsChanged()
{
    Q_EMIT changed();
}

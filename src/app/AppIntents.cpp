/*
 * Runs the actions the desktop can ask for by passing each to the object that owns it: the
 * delegate, the chat store or the day's store. It keeps no state of its own, and the score is
 * worked out when asked.
 */
#include "AppIntents.h"

#include "AppDelegate.h"
#include "ChatStore.h"
#include "Clock.h"
#include "DayScore.h"
#include "TodayStore.h"

AppIntents::AppIntents(AppDelegate &delegate, ChatStore &chat, TodayStore &today, const HabitTally &habits,
                       Clock &clock)
    : m_delegate(delegate)
    , m_chat(chat)
    , m_today(today)
    , m_habits(habits)
    , m_clock(clock)
{}

void AppIntents::startRudizOv()
{
    m_delegate.startRudizOv();
}

void AppIntents::quibra()
{
    m_delegate.quibra();
}

void AppIntents::talkAbout(const QString &about)
{
    m_chat.talkItThrough(Chat::Focus{QStringLiteral("Shortcuts"), {}, about});
    // Also from the tray alone: the home window comes with the taskbar entry.
    m_delegate.showHome();
}

void AppIntents::setIntention(const QString &intention)
{
    m_today.setIntention(intention, std::nullopt);
}

IntentTarget::Today AppIntents::today() const
{
    const DayScore score(m_today, &m_habits);
    // One reading of the clock serves both figures, so score and parts belong to the same moment.
    const QDateTime now = m_clock.now();
    return {score.score(now), score.parts(now)};
}

void AppIntents::blockFront()
{
    m_delegate.blockFront();
}

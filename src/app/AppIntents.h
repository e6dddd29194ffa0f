#pragma once

#include "IntentTarget.h"

class AppDelegate;
class ChatStore;
class Clock;
class HabitTally;
class TodayStore;

// The desktop's actions as the running app performs them: through the delegate, the chat and the day.
class AppIntents : public IntentTarget
{
public:
    AppIntents(AppDelegate &delegate, ChatStore &chat, TodayStore &today, const HabitTally &habits, Clock &clock);

    void startRudizOv() override;
    void quibra() override;
    void talkAbout(const QString &about) override;
    void setIntention(const QString &intention) override;
    Today today() const override;
    void blockFront() override;

private:
    AppDelegate &m_delegate;
    ChatStore &m_chat;
    TodayStore &m_today;
    const HabitTally &m_habits;
    Clock &m_clock;
};

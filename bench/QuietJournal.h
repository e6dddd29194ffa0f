#pragma once

#include "JournalCard.h"
#include "ReflectionActions.h"
#include "SpeechOutput.h"

#include <QCoroTask>
#include <QElapsedTimer>

#include <memory>

// A journal card for a bench: it says nothing aloud and gets no reply, so only the card's own work is timed.
struct QuietJournal
{
    struct Silent : SpeechOutput
    {
        void speak(const QString &, std::function<void()>) override {}
        void stop() override {}
    };

    struct NoReply : ReflectionActions
    {
        QCoro::Task<ReflectResult> reflect(bool, QList<QuestionAnswer>, int, int, bool) override
        {
            co_return ReflectResult::failure(QString());
        }
    };

    std::unique_ptr<JournalCard> card(bool evening, TodayStore &days, Clock &clock)
    {
        return std::make_unique<JournalCard>(evening,
                                             JournalCard::Services{days, reflection, speech, clock, {}, {}, {}, {}});
    }

    Silent speech;
    NoReply reflection;
};

// The milliseconds since the timer started.
inline double benchMilliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

#pragma once

#include "JournalReply.h"
#include "ReflectionActions.h"

// The model's reflection: the companion's reply to the journal answers.
class JournalReflection : public ReflectionActions
{
public:
    QCoro::Task<ReflectResult> reflect(bool evening, QList<QuestionAnswer> pairs, int inARow, int thisWeek,
                                       bool firstEver) override
    {
        return JournalReply::reply(evening, std::move(pairs), inARow, thisWeek, firstEver);
    }
};

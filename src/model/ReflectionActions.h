#pragma once

#include "QuestionAnswer.h"
#include "ReflectResult.h"

#include <QList>

#include <QCoro/QCoroTask>

// The companion's reply to the journal answers. Arguments are taken by value, so they outlive the
// caller's suspension.
class ReflectionActions
{
public:
    virtual ~ReflectionActions() = default;

    virtual QCoro::Task<ReflectResult> reflect(bool evening, QList<QuestionAnswer> pairs, int inARow, int thisWeek,
                                               bool firstEver) = 0;
};

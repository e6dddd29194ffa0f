#pragma once

#include "QuestionAnswer.h"
#include "ReflectResult.h"

#include <QList>

#include <QCoro/QCoroTask>

// The companion's reply to the journal answers: the body of the model's reflection. Until the
// request lands it answers with a failure.
namespace JournalReply {

QCoro::Task<ReflectResult> reply(bool evening, QList<QuestionAnswer> pairs, int inARow, int thisWeek, bool firstEver);

} // namespace JournalReply

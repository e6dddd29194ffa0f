#pragma once

#include "AppModel.h"

#include <QCoro/QCoroTask>

// The companion's reply to the journal answers: the body of the model's reflect hook. Until the
// request lands it answers with a failure.
namespace JournalReply {

QCoro::Task<AppModel::ReflectResult> reply(bool evening, QList<AppModel::QuestionAnswer> pairs, int inARow,
                                           int thisWeek, bool firstEver);

} // namespace JournalReply

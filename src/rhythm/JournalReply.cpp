#include "JournalReply.h"

#include "Language.h"

QCoro::Task<AppModel::ReflectResult> JournalReply::reply(bool, QList<AppModel::QuestionAnswer>, int, int, bool)
{
    co_return AppModel::ReflectResult::failure(::tr("Not ready."));
}

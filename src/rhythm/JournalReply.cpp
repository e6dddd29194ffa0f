#include "JournalReply.h"

#include "Language.h"

QCoro::Task<ReflectResult> JournalReply::reply(bool, QList<QuestionAnswer>, int, int, bool)
{
    co_return ReflectResult::failure(::tr("Not ready."));
}

#pragma once

#include "TodayQuestion.h"

#include <QList>
#include <QString>
#include <QStringList>

// A titled set of journal questions in asking order; the two built-in sets are the same for everyone.
struct TodayJournalSet
{
    QString title;
    QString subtitle;
    QList<TodayQuestion> items;

    static const TodayJournalSet &morning();
    static const TodayJournalSet &evening();

    QStringList questions() const;
    // The answer that stands for the whole set in the day's journal text: the first answer, in
    // question order, to a free-text question that is not space-blank, returned untrimmed; else "".
    QString firstWritten(const QStringList &answers) const;
};

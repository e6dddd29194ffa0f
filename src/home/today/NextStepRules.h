#pragma once

#include "NextStepPick.h"
#include "TodayDay.h"
#include "TodayGoal.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The next-step card's rules over the day: the ordered candidate steps at an hour, the steps put aside today, and
// the two-minute wording of a step. Pure functions; "non-empty" always means at least one character, untrimmed.
namespace NextStepRules {

// The goal chosen as focus: the first goal whose identifier is the stored one; none for "" or no match.
std::optional<TodayGoal> focusGoal(const QList<TodayGoal> &goals, const QString &focusId);

// Every candidate in rule order, at least the closing reset step: the morning line (until 11:59), the focus goal's
// open step or today's move, today's open tasks, each goal's open step or today's move (the focus goal first, so its
// step is listed twice), writing down a task, the check-in, breathing, the evening line (from 17:00), the reset.
QList<NextStepPick> candidates(const TodayDay &today, const QList<TodayGoal> &goals, const QString &focusId, int hour);

// The step shown: the Vellmora's pick unless put aside, else the first candidate not put aside, else the first.
NextStepPick current(const QList<NextStepPick> &candidates, const std::optional<NextStepPick> &vellmora,
                     const QSet<QString> &skipped);

// The texts put aside on the day of todayKey, read from the stored value: its first line is the day key, each further
// line one text with its line feeds and backslashes escaped. Another day's value, or none, reads as empty.
QSet<QString> readSkipped(const QString &stored, const QString &todayKey);
// The value that stores the texts for the day of todayKey.
QString writeSkipped(const QSet<QString> &skipped, const QString &todayKey);

// "Just open it and do two minutes of: " and the text with its first letter lowered and one closing "." dropped.
QString shrink(const QString &text);

} // namespace NextStepRules

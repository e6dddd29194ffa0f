/*
 * Decides which small step to propose, from plain values and without touching any store.
 * candidates() builds a list whose order is the priority, and current() takes a live proposal
 * first, then the first candidate not put aside. Steps are put aside by text, so one entry covers
 * each candidate with the same wording. readSkipped() and writeSkipped() are a pair that keeps
 * those texts in one string, headed by the day it holds for; their escaping must change together.
 */
#include "NextStepRules.h"

#include "Language.h"
#include "Text.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace NextStepRules {

namespace {

using Pick = NextStepPick;
using Source = NextStepPick::Source;

bool anyWritten(const std::optional<QStringList> &answers)
{
    // A missing list and a list of empty strings both count as nothing written.
    return answers && std::any_of(answers->cbegin(), answers->cend(), [](const QString &a) { return !a.isEmpty(); });
}

// The goal's first step not done, with its index.
std::optional<std::pair<int, TodayStep>> firstOpenStep(const TodayGoal &goal)
{
    const QList<TodayStep> steps = goal.steps.value_or(QList<TodayStep>());
    for (int i = 0; i < steps.size(); ++i) {
        if (!steps.at(i).done)
            return std::pair{i, steps.at(i)};
    }
    return std::nullopt;
}

// A goal's open step, or its move for today when no step is open; none for a finished goal or with neither.
std::optional<Pick> goalPick(const TodayGoal &goal, const QString &stepWhy, const QString &todayWhy)
{
    // Finished goals are left out even if they still have an open step or a move for today.
    if (goal.shownProgress() >= 1)
        return std::nullopt;
    // The index kept in the source is the position among all the goal's steps, which is what
    // toggling needs later: with the first two done, it is 2.
    if (const auto open = firstOpenStep(goal))
        return Pick{open->second.title, stepWhy, Source::step(goal.id, open->first), 10};
    if (!goal.today.isEmpty())
        return Pick{goal.today, todayWhy, Source::goalToday(goal.id), 10};
    return std::nullopt;
}

} // namespace

std::optional<TodayGoal> focusGoal(const QList<TodayGoal> &goals, const QString &focusId)
{
    if (focusId.isEmpty())
        return std::nullopt;
    const auto found =
        std::find_if(goals.cbegin(), goals.cend(), [&](const TodayGoal &goal) { return goal.id == focusId; });
    return found == goals.cend() ? std::nullopt : std::optional<TodayGoal>(*found);
}

QList<NextStepPick> candidates(const TodayDay &today, const QList<TodayGoal> &goals, const QString &focusId, int hour)
{
    QList<Pick> picks;
    // Holds up to 11:59, and only while both the morning answers and the morning text are empty.
    if (hour <= 11 && !anyWritten(today.amAnswers) && today.am.isEmpty())
        picks.append({tr("Write one line: how will you keep your peace today?"), tr("Choose what matters today."),
                      Source::journal(false), 2});

    const std::optional<TodayGoal> focus = focusGoal(goals, focusId);
    QList<TodayGoal> ordered;
    if (focus) {
        // The focus goal goes ahead of the tasks. One reason serves for both its open step and its
        // move for today, so it is passed twice.
        const QString focusWhy = trf("Your focus: %@.", focus->title);
        if (const std::optional<Pick> pick = goalPick(*focus, focusWhy, focusWhy))
            picks.append(*pick);
        // The focus goal also leads the later loop and so may yield a second pick with the same
        // text but another reason; putting one aside hides both.
        ordered.append(*focus);
        std::copy_if(goals.cbegin(), goals.cend(), std::back_inserter(ordered),
                     [&](const TodayGoal &goal) { return goal.id != focusId; });
    } else {
        ordered = goals;
    }

    // The index counts all tasks, including empty and done ones: for an empty task followed by an
    // open one, the pick carries 1, the slot to tick.
    for (int i = 0; i < today.tasks.size(); ++i) {
        const TodayTask &task = today.tasks.at(i);
        if (!task.done && !task.text.isEmpty())
            picks.append({task.text, tr("One of today's three things."), Source::task(i), 10});
    }
    for (const TodayGoal &goal : ordered) {
        if (const std::optional<Pick> pick =
                goalPick(goal, trf("A step toward %@.", goal.title), trf("Today's move toward %@.", goal.title)))
            picks.append(*pick);
    }
    // Also true for a day without tasks. The pick points at slot 0, where the written line will be
    // stored.
    if (std::none_of(today.tasks.cbegin(), today.tasks.cend(), [](const TodayTask &t) { return !t.text.isEmpty(); }))
        picks.append({tr("Write down one thing you want done today."), tr("Out of your head, onto the page."),
                      Source::task(0), 1});
    if (!today.checkin)
        picks.append({tr("Rate how aligned you feel right now."), tr("Thirty seconds. It tells you where to start."),
                      Source::of(Source::Kind::Checkin), 1});
    // One noted practice of whatever kind, a completed small step included, is enough to drop the
    // breathing pick.
    if (!today.practices || today.practices->isEmpty())
        picks.append({tr("Breathe for one minute."), tr("Calm the body first; the rest gets easier."),
                      Source::of(Source::Kind::Breathe), 1});
    // From 17:00 on; the morning and evening lines can therefore never be in the list together.
    if (hour >= 17 && !anyWritten(today.pmAnswers) && today.pm.isEmpty())
        picks.append({tr("Close the day: what is one thing you will do tomorrow?"),
                      tr("Review today and choose what comes next."), Source::journal(true), 2});
    // Added without a condition, so the list has at least one entry.
    picks.append({tr("Stand up, drink a glass of water, and look out a window."),
                  tr("A reset when nothing else will start."), Source::of(Source::Kind::Reset), 1});
    return picks;
}

NextStepPick current(const QList<NextStepPick> &candidates, const std::optional<NextStepPick> &vellmora,
                     const QSet<QString> &skipped)
{
    // The proposal stays ahead of every candidate until its text is put aside.
    if (vellmora && !skipped.contains(vellmora->text))
        return *vellmora;
    const auto open = std::find_if(candidates.cbegin(), candidates.cend(),
                                   [&](const Pick &pick) { return !skipped.contains(pick.text); });
    if (open != candidates.cend())
        return *open;
    // With everything put aside the first candidate is shown again, so the card does not go blank;
    // only an empty list gives a default pick.
    return candidates.isEmpty() ? Pick{} : candidates.constFirst();
}

QSet<QString> readSkipped(const QString &stored, const QString &todayKey)
{
    // Splitting an empty string still yields one empty line, so constFirst() is valid. The
    // separate test for empty keeps that line from matching an empty day key.
    const QStringList lines = stored.split(u'\n');
    if (stored.isEmpty() || lines.constFirst() != todayKey)
        return {};
    QSet<QString> skipped;
    for (qsizetype l = 1; l < lines.size(); ++l) {
        const QString &line = lines.at(l);
        QString text;
        text.reserve(line.size());
        for (qsizetype i = 0; i < line.size(); ++i) {
            // "\n" is a line feed and "\\" a backslash; any other backslash stands for itself.
            if (line.at(i) == u'\\' && i + 1 < line.size() && (line.at(i + 1) == u'n' || line.at(i + 1) == u'\\')) {
                // Pairs are decoded from left to right in one pass: two backslashes and an n give
                // a backslash and an n, where separate replacements could wrongly find a line
                // feed.
                text += line.at(i + 1) == u'n' ? u'\n' : u'\\';
                ++i;
            } else {
                text += line.at(i);
            }
        }
        skipped.insert(text);
    }
    return skipped;
}

QString writeSkipped(const QSet<QString> &skipped, const QString &todayKey)
{
    QStringList texts(skipped.cbegin(), skipped.cend());
    // A set has no fixed order, so sorting makes equal sets give the same stored string.
    texts.sort();
    QStringList lines{todayKey};
    // Each text is a copy because replace() works in place. Backslashes are doubled before line
    // feeds are escaped; the other way round, the backslash of a fresh escape would be doubled and
    // read back as plain text.
    for (QString text : texts)
        lines.append(text.replace(u"\\"_s, u"\\\\"_s).replace(u"\n"_s, u"\\n"_s));
    return lines.join(u'\n');
}

QString shrink(const QString &text)
{
    // Fits the text into the middle of a sentence: "Breathe for one minute." ends as "breathe for
    // one minute". Only one full stop is cut, and a question mark stays.
    QString step = Text::lowerFirst(text);
    if (step.endsWith(u'.'))
        step.chop(1);
    return trf("Just open it and do two minutes of: %@", step);
}

} // namespace NextStepRules

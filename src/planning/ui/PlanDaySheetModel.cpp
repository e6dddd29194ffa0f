/*
 * Builds a plan for the rest of the day and writes it into the calendar. opened clears everything
 * and queues the access request; once access is granted, gather collects the items and replan has
 * the planner turn them into blocks. Typed tasks join m_items and trigger another replan, while
 * addAll hands the current blocks to the planner. Both waits are guarded by counters, so an answer
 * that arrives late can't overwrite newer state.
 */
#include "PlanDaySheetModel.h"

#include "Language.h"
#include "Lengths.h"
#include "Text.h"
#include "TimeText.h"
#include "TodayStore.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// The table must contain defaultNewMinutes, or newMinutesLabel would be empty until another length
// is picked.
constexpr std::array<Length, 5> lengthsOffered{{
    {15, QT_TRID_NOOP("15m")},
    {30, QT_TRID_NOOP("30m")},
    {45, QT_TRID_NOOP("45m")},
    {60, QT_TRID_NOOP("1h")},
    {90, QT_TRID_NOOP("90m")},
}};

} // namespace

PlanDaySheetModel::PlanDaySheetModel(TodayStore &today, DayPlanner &planner, QObject *parent)
    : QObject(parent)
    , m_today(today)
    , m_planner(planner)
{}

QVariantList PlanDaySheetModel::rows() const
{
    QVariantList rows;
    for (const DayPlanner::Block &block : m_blocks) {
        rows.append(QVariantMap{{u"time"_s, TimeText::hoursAndMinutes(block.start.toLocalTime().time())},
                                {u"title"_s, block.title},
                                {u"minutes"_s, trf("%lld min", qint64(block.minutes))}});
    }
    return rows;
}

QString PlanDaySheetModel::emptyText() const
{
    if (!m_blocks.isEmpty())
        return QString();
    // The same message appears in one of two places: here when there are no blocks, or in note
    // when there are.
    if (m_message)
        return m_message->text;
    return ::tr("Nothing to place: add today's 3 things or goal steps first.");
}

QString PlanDaySheetModel::note() const
{
    return !m_blocks.isEmpty() && m_message ? m_message->text : QString();
}

QVariantList PlanDaySheetModel::lengths()
{
    return Lengths::options(lengthsOffered);
}

QString PlanDaySheetModel::newMinutesLabel() const
{
    return Lengths::label(lengthsOffered, m_newMinutes).value_or(QString());
}

QList<DayPlanner::Item> PlanDaySheetModel::gather(const TodayStore &today)
{
    QList<DayPlanner::Item> items;
    for (const TodayTask &task : today.today().tasks) {
        if (!task.done && !task.text.isEmpty())
            items.append({task.text, ::tr("One of today's 3 things."), taskMinutes});
    }
    for (const TodayGoal &goal : today.goals()) {
        const QList<TodayStep> steps = goal.steps.value_or(QList<TodayStep>());
        // Each goal gives at most one item, its first step not yet done: with steps done, open,
        // open, the second is taken and the third waits. A goal with no open step is skipped.
        const auto open = std::find_if(steps.cbegin(), steps.cend(), [](const TodayStep &step) { return !step.done; });
        if (open != steps.cend())
            items.append({open->title, trf("Step toward: %@", goal.title), stepMinutes});
    }
    return items;
}

void PlanDaySheetModel::opened()
{
    // Raising both counters cuts off work from the previous opening: m_opening makes a running
    // write drop its result, and m_plan does so for a running replan. That is why m_adding can be
    // cleared here while an earlier write is still waiting.
    ++m_opening;
    ++m_plan;
    m_items.clear();
    m_blocks.clear();
    m_message.reset();
    m_loaded = false;
    m_adding = false;
    Q_EMIT planChanged();
    if (m_newMinutes != defaultNewMinutes) {
        m_newMinutes = defaultNewMinutes;
        Q_EMIT newMinutesChanged();
    }
    // Asked once the sheet is on screen: the question may be an alert of its own.
    QMetaObject::invokeMethod(this, &PlanDaySheetModel::gatherAfterAccess, Qt::QueuedConnection);
}

void PlanDaySheetModel::gatherAfterAccess()
{
    if (!m_planner.requestReadAccess()) {
        m_message = Message{Message::Refused,
                            ::tr("Plan my day needs to see your busy times. Turn it on in Ostrelle OS → Settings → "
                                 "Calendar.")};
        m_loaded = true;
        Q_EMIT planChanged();
        return;
    }
    m_items = gather(m_today);
    replan();
}

void PlanDaySheetModel::pickNewMinutes(int minutes)
{
    // The label lookup doubles as the check that a length is offered, so 20 is ignored.
    if (!Lengths::label(lengthsOffered, minutes) || minutes == m_newMinutes)
        return;
    m_newMinutes = minutes;
    Q_EMIT newMinutesChanged();
}

bool PlanDaySheetModel::canAdd(const QString &text)
{
    return !Text::isSpaceBlank(text);
}

bool PlanDaySheetModel::addTask(const QString &text)
{
    const QString task = Text::trimSpaces(text);
    if (task.isEmpty())
        return false;
    // The task goes into m_items directly, and replan works from that list without gathering
    // again, so the copy written to the day store doesn't enter this plan twice.
    m_items.append({task, ::tr("Planned with Ostrelle OS."), m_newMinutes});
    m_today.useStepToday(task);
    replan();
    return true;
}

QCoro::Task<> PlanDaySheetModel::replan()
{
    // Each call takes its own number. If two tasks are added quickly as plans 4 and 5, the answer
    // to 4 is dropped even if it comes last. The items are copied so that later additions don't
    // alter the list this answer is measured against.
    const quint64 plan = ++m_plan;
    const QPointer<PlanDaySheetModel> self(this);
    const QList<DayPlanner::Item> items = m_items;
    QList<DayPlanner::Block> blocks = co_await m_planner.plan(items, endHour);
    if (!self || m_plan != plan)
        co_return;
    m_blocks = std::move(blocks);
    // Six items and four blocks leave 2 that didn't fit; this relies on an item yielding no more
    // than one block.
    const qint64 left = qint64(items.size()) - qint64(m_blocks.size());
    if (left > 0)
        m_message = Message{Message::Left, trf("%lld didn't fit before 9 pm. Tomorrow is fine too.", left)};
    else
        m_message.reset();
    m_loaded = true;
    Q_EMIT planChanged();
}

void PlanDaySheetModel::addAll()
{
    if (!canAddAll())
        return;
    write();
}

QCoro::Task<> PlanDaySheetModel::write()
{
    // Set before the wait, this makes canAddAll false, so another addAll can't write the same
    // blocks while this one runs.
    m_adding = true;
    Q_EMIT planChanged();
    // The opening is compared, not the plan number, so a replan during the write doesn't discard
    // its outcome. The copied blocks keep the reported count equal to what was handed over.
    const quint64 opening = m_opening;
    const QPointer<PlanDaySheetModel> self(this);
    const QList<DayPlanner::Block> blocks = m_blocks;
    const std::optional<QString> failure = co_await m_planner.add(blocks);
    if (!self || m_opening != opening)
        co_return;
    if (failure)
        m_message = Message{Message::Failed, *failure};
    else
        m_message = Message{Message::Added, trf("Added %lld blocks to your calendar.", qint64(blocks.size()))};
    m_adding = false;
    Q_EMIT planChanged();
}

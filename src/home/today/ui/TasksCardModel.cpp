/*
 * Shows the first rows of today's task list and sends edits and ticks back to it. No copy is kept
 * here: each getter reads the store anew, so the lists match its current record. The store's
 * daysChanged, passed on as changed, tells the view to read them again.
 */
#include "TasksCardModel.h"

#include "TodayStore.h"

#include "Language.h"

TasksCardModel::TasksCardModel(TodayStore &today, Scheduling &scheduling, QObject *parent)
    : QObject(parent)
    , m_today(today)
    , m_scheduling(scheduling)
{
    connect(&m_today, &TodayStore::daysChanged, this, &TasksCardModel::changed);
}

QStringList TasksCardModel::texts() const
{
    QStringList list;
    // mid cuts a longer record to its first three tasks; a fourth would stay in the store,
    // unlisted.
    for (const TodayTask &task : m_today.today().tasks.mid(0, rows))
        list.append(task.text);
    return list;
}

QList<bool> TasksCardModel::done() const
{
    QList<bool> list;
    for (const TodayTask &task : m_today.today().tasks.mid(0, rows))
        list.append(task.done);
    return list;
}

QList<bool> TasksCardModel::schedulable() const
{
    QList<bool> list;
    for (const TodayTask &task : m_today.today().tasks.mid(0, rows))
        list.append(!task.done && !task.text.isEmpty());
    return list;
}

QStringList TasksCardModel::placeholders() const
{
    QStringList list;
    for (int index = 0; index < rows; ++index)
        list.append(trf("Task %lld", qint64(index + 1)));
    return list;
}

QString TasksCardModel::scheduleNotes() const
{
    return ::tr("From Ostrelle OS: one of today's 3 things.");
}

void TasksCardModel::edit(int index, const QString &text)
{
    if (index < 0 || index >= rows || texts().at(index) == text)
        return;
    m_today.setTask(index, text);
}

void TasksCardModel::toggle(int index)
{
    // Rows run from 0 to 2, so -1 or 3 is dropped before it reaches the store.
    if (index < 0 || index >= rows)
        return;
    m_today.toggleTask(index);
}

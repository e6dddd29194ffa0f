#pragma once

#include "Scheduling.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class TodayStore;

// The rules of the tasks card: today's three things to do, each written into today's record at every edit and
// ticked in place, and, while a task is written and not done, the schedule button that puts it on the calendar.
class TasksCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QStringList texts READ texts NOTIFY changed)
    Q_PROPERTY(QList<bool> done READ done NOTIFY changed)
    Q_PROPERTY(QList<bool> schedulable READ schedulable NOTIFY changed)
    Q_PROPERTY(QStringList placeholders READ placeholders CONSTANT)
    // The notes of the calendar event a task's button writes.
    Q_PROPERTY(QString scheduleNotes READ scheduleNotes CONSTANT)
    Q_PROPERTY(Scheduling *scheduling READ scheduling CONSTANT)

public:
    static constexpr int rows = 3;

    TasksCardModel(TodayStore &today, Scheduling &scheduling, QObject *parent = nullptr);

    // Today's three tasks; a short stored record reads blank and undone in the rows it lacks.
    QStringList texts() const;
    QList<bool> done() const;
    // A task offers its schedule button while it is not done and has any text, blanks included.
    QList<bool> schedulable() const;
    QStringList placeholders() const;
    QString scheduleNotes() const;
    Scheduling *scheduling() const { return &m_scheduling; }

    // Stores the field's whole text as task index; the field's echo of the stored text writes nothing.
    Q_INVOKABLE void edit(int index, const QString &text);
    // Ticks task index, or takes its tick back; a blank task ticks too, without essence.
    Q_INVOKABLE void toggle(int index);

Q_SIGNALS:
    void changed();

private:
    TodayStore &m_today;
    Scheduling &m_scheduling;
};

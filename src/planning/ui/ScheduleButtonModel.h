#pragma once

#include "DateTimeChoice.h"
#include "Scheduling.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One schedule button's state while it stays on screen: the chosen start and length, the outcome of the last add and
// whether one runs. The button's view declares it with the app's Scheduling; the start is taken once, as the next
// half hour, when it gets that, and kept until the button goes.
class ScheduleButtonModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Scheduling *scheduling READ scheduling WRITE setScheduling NOTIFY schedulingChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    // The event's notes; empty gives an event without notes.
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY titleChanged)
    Q_PROPERTY(DateTimeChoice *when READ when CONSTANT)
    Q_PROPERTY(int minutes READ minutes NOTIFY minutesChanged)
    Q_PROPERTY(QString minutesLabel READ minutesLabel NOTIFY minutesChanged)
    // The last outcome's text, already in the interface language; empty while there is none.
    Q_PROPERTY(QString result READ result NOTIFY resultChanged)
    // Whether that outcome is the event saved (shown in soft gold; a failure shows in orange).
    Q_PROPERTY(bool added READ added NOTIFY resultChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit ScheduleButtonModel(QObject *parent = nullptr);
    ~ScheduleButtonModel() override;

    Scheduling *scheduling() const { return m_scheduling; }
    void setScheduling(Scheduling *scheduling);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString notes() const { return m_notes; }
    void setNotes(const QString &notes);
    bool enabled() const;
    DateTimeChoice *when() const { return m_when; }
    int minutes() const { return m_minutes; }
    QString minutesLabel() const;
    QString result() const { return m_result; }
    bool added() const { return m_added; }
    bool busy() const { return m_busy; }

    // The popover opens: the last outcome goes, the chosen start and length stay.
    Q_INVOKABLE void opened();
    Q_INVOKABLE void pickMinutes(int minutes);
    // Writes the event for the chosen start and length; does nothing while one is being written.
    Q_INVOKABLE void add();

Q_SIGNALS:
    void schedulingChanged();
    void titleChanged();
    void notesChanged();
    void minutesChanged();
    void resultChanged();
    void busyChanged();

private:
    QCoro::Task<> write();
    void setResult(const QString &text, bool added);

    QPointer<Scheduling> m_scheduling;
    QString m_title;
    QString m_notes;
    DateTimeChoice *m_when = nullptr;
    int m_minutes;
    QString m_result;
    bool m_added = false;
    bool m_busy = false;
};

#pragma once

#include "Habit.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The fields of one habit being filled in, shared by the add sheet and the editor: its name, daily target (1 to
// 20), part of the day and due weekdays, which always keep at least one day.
class HabitDraft : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the habit sheets' models")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(int target READ target WRITE setTarget NOTIFY changed)
    Q_PROPERTY(QString targetText READ targetText NOTIFY changed)
    Q_PROPERTY(bool canLower READ canLower NOTIFY changed)
    Q_PROPERTY(bool canRaise READ canRaise NOTIFY changed)
    Q_PROPERTY(int part READ part WRITE setPart NOTIFY changed)
    Q_PROPERTY(QList<bool> days READ days NOTIFY changed)
    Q_PROPERTY(QStringList weekdays READ weekdays CONSTANT)
    Q_PROPERTY(QVariantList parts READ parts CONSTANT)
    Q_PROPERTY(bool named READ named NOTIFY changed)

public:
    static constexpr int lowestTarget = 1;
    static constexpr int highestTarget = 20;

    explicit HabitDraft(QObject *parent = nullptr);

    // Starts over from the habit.
    void reset(const Habit &habit);
    // The habit as filled in, its name as typed.
    const Habit &habit() const { return m_habit; }

    QString name() const { return m_habit.name; }
    void setName(const QString &name);
    int target() const { return int(m_habit.target); }
    // Kept within 1 to 20.
    void setTarget(int target);
    bool canLower() const { return m_habit.target > lowestTarget; }
    bool canRaise() const { return m_habit.target < highestTarget; }
    // "%lld per day", translated.
    QString targetText() const;
    int part() const { return int(m_habit.part); }
    void setPart(int part);
    // Sunday first: whether each weekday is due.
    QList<bool> days() const;
    // The very short weekday names in the user's language, Sunday first whatever the locale's first day.
    static QStringList weekdays();
    // The part choices for the segments: [{value, label}] with translated labels.
    static QVariantList parts();
    // The name holds more than spaces and tabs; a line break counts.
    bool named() const;
    static bool isNamed(const QString &name);

    // A due day goes unless it is the only one; a day off becomes due. weekday: 1 = Sunday to 7 = Saturday.
    Q_INVOKABLE void toggleDay(int weekday);

Q_SIGNALS:
    void changed();

private:
    Habit m_habit;
};

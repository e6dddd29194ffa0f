#pragma once

#include "AddHabitsSheetModel.h"
#include "HabitEditorModel.h"
#include "HabitPart.h"

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Clock;
class HabitStore;

// The rules of the habits page: the day's tally and part of the day, the habits in sections by part with their
// counts, runs and week, the taps and deletions, the two sheets, and handing the day's habits to the companion.
// Everything is read from the store again whenever it changes.
class HabitsPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QString tally READ tally NOTIFY changed)
    Q_PROPERTY(QString partName READ partName NOTIFY changed)
    Q_PROPERTY(QString partSymbol READ partSymbol NOTIFY changed)
    Q_PROPERTY(bool hasHabits READ hasHabits NOTIFY changed)
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
    Q_PROPERTY(AddHabitsSheetModel *adding READ adding CONSTANT)
    Q_PROPERTY(HabitEditorModel *editor READ editor CONSTANT)

public:
    // Opens a conversation with its title, facts and ask.
    using Talk = std::function<void(const QString &title, const QStringList &facts, const QString &ask)>;

    struct Services
    {
        HabitStore &store;
        const Clock &clock;
        Talk talk;
    };

    explicit HabitsPageModel(Services services, QObject *parent = nullptr);

    // "%lld of %lld done" for today's due habits.
    QString tally() const;
    QString partName() const;
    QString partSymbol() const { return HabitParts::symbol(partNow(now())); }
    bool hasHabits() const;
    // One entry for each part that has habits, in the parts' order: {name, symbol, current, rows}. A row:
    // {id, name, symbol, due, done, count, countText, progress, help, subtitle, dots}; a dot: {met, due, tip},
    // the oldest of the seven days first.
    QVariantList sections() const;
    AddHabitsSheetModel *adding() { return &m_adding; }
    HabitEditorModel *editor() { return &m_editor; }

    // The part of the day by the hour: morning before 12, afternoon before 17, evening after; never any time.
    static HabitPart partNow(const QDateTime &now);
    // The line under a habit's name: its target a day, then a rest day, its run or its best, translated.
    static QString subtitle(qint64 target, qint64 streak, qint64 best, bool due);

    Q_INVOKABLE void tap(const QString &id);
    Q_INVOKABLE void remove(const QString &id);
    // Opens the editor on a copy of the habit; false when no habit has that identifier.
    Q_INVOKABLE bool edit(const QString &id);
    Q_INVOKABLE void talk();

Q_SIGNALS:
    void changed();

private:
    QDateTime now() const;
    QVariantMap row(const Habit &habit, const QDateTime &now) const;

    Services m_services;
    AddHabitsSheetModel m_adding;
    HabitEditorModel m_editor;
};

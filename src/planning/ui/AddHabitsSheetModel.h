#pragma once

#include "HabitDraft.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HabitStore;

// The rules of the sheet that adds habits: the suggestions not yet among the user's habits as tiles to pick, and one
// habit of the user's own. "Add" appends the picks in the suggestions' order, each with a new identifier, then the
// own habit when it has a name.
class AddHabitsSheetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the habits page's model")
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY changed)
    Q_PROPERTY(HabitDraft *custom READ custom CONSTANT)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)

public:
    explicit AddHabitsSheetModel(HabitStore &store, QObject *parent = nullptr);

    // Each tile: {name (translated), key (the suggestion's own name), symbol, partName, chosen}.
    QVariantList suggestions() const;
    HabitDraft *custom() { return &m_custom; }
    bool canAdd() const;

    // A fresh sheet: nothing picked, an empty own habit.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void toggle(const QString &name);
    Q_INVOKABLE void add();

Q_SIGNALS:
    void changed();

private:
    HabitStore &m_store;
    QList<Habit> m_offered;
    QSet<QString> m_chosen;
    HabitDraft m_custom;
};

#pragma once

#include "HabitDraft.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class HabitStore;

// The rules of the sheet that edits one habit: its fields on a copy until "Save" replaces the stored habit (nothing
// when it was removed meanwhile), or "Delete" removes it at once.
class HabitEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the habits page's model")
    Q_PROPERTY(HabitDraft *draft READ draft CONSTANT)

public:
    explicit HabitEditorModel(HabitStore &store, QObject *parent = nullptr);

    HabitDraft *draft() { return &m_draft; }
    // Starts editing a copy of the habit.
    void open(const Habit &habit) { m_draft.reset(habit); }

    Q_INVOKABLE void save();
    Q_INVOKABLE void remove();

private:
    HabitStore &m_store;
    HabitDraft m_draft;
};

/*
 * Passes the finished draft to the store: a blank name makes save do nothing, while removal needs
 * just the id.
 */
#include "HabitEditorModel.h"

#include "HabitStore.h"

HabitEditorModel::HabitEditorModel(HabitStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{}

void HabitEditorModel::save()
{
    if (m_draft.named())
        m_store.update(m_draft.habit());
}

void HabitEditorModel::remove()
{
    m_store.remove(m_draft.habit().id);
}

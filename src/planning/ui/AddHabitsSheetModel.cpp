/*
 * Offers the suggested habits whose names the store does not hold yet, keeps track of the picked
 * ones and writes them to the store together with the user's own. A pick is known by its
 * untranslated name from the tile's key through toggle() to add(). Changes in the store and in the
 * draft both go out as changed(), so the tiles and canAdd() are read again.
 */
#include "AddHabitsSheetModel.h"

#include "HabitStore.h"
#include "Json.h"
#include "Language.h"

#include <QVariantMap>

AddHabitsSheetModel::AddHabitsSheetModel(HabitStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_offered(HabitStore::suggestions())
{
    connect(&m_store, &HabitStore::habitsChanged, this, &AddHabitsSheetModel::changed);
    connect(&m_custom, &HabitDraft::changed, this, &AddHabitsSheetModel::changed);
    reset();
}

QVariantList AddHabitsSheetModel::suggestions() const
{
    // Only names are compared, so renaming a kept habit brings its suggestion back.
    QSet<QString> kept;
    for (const Habit &habit : m_store.habits())
        kept.insert(habit.name);
    QVariantList tiles;
    for (const Habit &offered : m_offered) {
        if (kept.contains(offered.name))
            continue;
        tiles.append(QVariantMap{{QStringLiteral("key"), offered.name},
                                 {QStringLiteral("name"), ::tr(offered.name)},
                                 {QStringLiteral("symbol"), offered.symbol},
                                 {QStringLiteral("partName"), ::tr(HabitParts::name(offered.part))},
                                 {QStringLiteral("chosen"), m_chosen.contains(offered.name)}});
    }
    return tiles;
}

bool AddHabitsSheetModel::canAdd() const
{
    return !m_chosen.isEmpty() || m_custom.named();
}

void AddHabitsSheetModel::reset()
{
    m_chosen.clear();
    m_custom.reset(Habit{Json::newId(), QString()});
    Q_EMIT changed();
}

void AddHabitsSheetModel::toggle(const QString &name)
{
    // remove() tells whether the name was picked: if it was, it is now unpicked, otherwise it gets
    // picked.
    if (!m_chosen.remove(name))
        m_chosen.insert(name);
    Q_EMIT changed();
}

void AddHabitsSheetModel::add()
{
    // The list is asked for again because m_offered was filled once, at construction, and would
    // hand over the same identifiers on every add.
    for (Habit habit : HabitStore::suggestions()) {
        if (m_chosen.contains(habit.name))
            m_store.add(habit);
    }
    if (m_custom.named())
        m_store.add(m_custom.habit());
    reset();
}

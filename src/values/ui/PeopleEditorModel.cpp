/*
 * Turns the store's people into rows for the view and writes edits back as whole lists. It keeps
 * no copy of its own: an edit goes to the store, whose signal comes back as changed and makes the
 * view read the rows again.
 */
#include "PeopleEditorModel.h"

#include "Language.h"
#include "Text.h"
#include "YouStore.h"

using namespace Qt::StringLiterals;

PeopleEditorModel::PeopleEditorModel(YouStore &store, std::function<QString()> companionName, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_companionName(std::move(companionName))
{
    connect(&m_store, &YouStore::peopleChanged, this, &PeopleEditorModel::changed);
}

QVariantList PeopleEditorModel::rows() const
{
    QVariantList rows;
    for (const YouStore::Person &person : m_store.people())
        rows.append(QVariantMap{
            {u"id"_s, person.id.toString(QUuid::WithoutBraces)}, {u"name"_s, person.name}, {u"reach"_s, person.reach}});
    return rows;
}

QString PeopleEditorModel::privacyLine() const
{
    // Calling an empty std::function throws, so it is tested first; a missing function and an
    // empty name both end in the generic wording.
    const QString name = m_companionName ? m_companionName() : QString();
    return trf("Stays on this computer. %@ only offers to help you reach them, and never contacts anyone.",
               name.isEmpty() ? ::tr("Your Vellmora") : name);
}

bool PeopleEditorModel::canAdd(const QString &name) const
{
    return !Text::trimSpaces(name).isEmpty();
}

bool PeopleEditorModel::add(const QString &name, const QString &reach)
{
    const QString trimmed = Text::trimSpaces(name);
    if (trimmed.isEmpty())
        return false;
    // people() returns a copy, so the append reaches the store through setPeople, which signals
    // and saves.
    m_store.setPeople(m_store.people() << YouStore::Person{QUuid::createUuid(), trimmed, Text::trimSpaces(reach)});
    return true;
}

void PeopleEditorModel::remove(const QString &id)
{
    // Takes the brace-free id that rows() hands out. An unknown id removes nobody, yet the list is
    // still set and saved.
    const QUuid uuid = QUuid::fromString(id);
    QList<YouStore::Person> people = m_store.people();
    people.removeIf([&uuid](const YouStore::Person &person) { return person.id == uuid; });
    m_store.setPeople(people);
}

/*
 * Offers the catalogue of suggested lists, keeps the ids the user picked and appends the picked
 * lists to the board store. The catalogue is built afresh at each use; only the ids and the
 * examples switch are kept between calls, so tiles and additions are matched to the picks by id.
 */
#include "SuggestionsModel.h"

#include "BoardStore.h"
#include "BoardSuggestions.h"
#include "Clock.h"
#include "Json.h"
#include "Language.h"

#include <QVariantMap>

namespace {

QList<BoardSuggestions::List> catalogue(const Clock &clock)
{
    // The year is the local one, so around New Year it follows the user's calendar and not UTC.
    return BoardSuggestions::all(clock.now().toLocalTime().date().year());
}

} // namespace

SuggestionsModel::SuggestionsModel(BoardStore &store, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
{
    reset();
}

QVariantList SuggestionsModel::suggestions() const
{
    QVariantList entries;
    for (const BoardSuggestions::List &list : catalogue(m_clock)) {
        QStringList examples;
        // first() must not be asked for more than the list holds, hence the minimum.
        for (const QString &example : list.examples.first(std::min<qsizetype>(2, list.examples.size())))
            examples.append(QStringLiteral("\u00B7 ") + example);
        entries.append(QVariantMap{{QStringLiteral("id"), list.id},
                                   {QStringLiteral("title"), ::tr(list.title)},
                                   {QStringLiteral("why"), ::tr(list.why)},
                                   {QStringLiteral("examples"), examples.join(QLatin1Char('\n'))},
                                   {QStringLiteral("chosen"), m_chosen.contains(list.id)}});
    }
    return entries;
}

void SuggestionsModel::setWithExamples(bool on)
{
    if (on == m_withExamples)
        return;
    m_withExamples = on;
    Q_EMIT withExamplesChanged();
}

QString SuggestionsModel::addLabel() const
{
    const qint64 count = m_chosen.size();
    return trf("Add %lld list%@", count, plural(count));
}

void SuggestionsModel::reset()
{
    m_chosen.clear();
    // first(8) needs a catalogue of at least eight entries.
    for (const BoardSuggestions::List &list : catalogue(m_clock).first(8))
        m_chosen.insert(list.id);
    setWithExamples(true);
    Q_EMIT chosenChanged();
}

void SuggestionsModel::toggle(const QString &id)
{
    // remove() returns false when the id was not picked, and only then is it inserted.
    if (!m_chosen.remove(id))
        m_chosen.insert(id);
    Q_EMIT chosenChanged();
}

void SuggestionsModel::add()
{
    QList<BoardStore::Column> columns;
    for (const BoardSuggestions::List &list : catalogue(m_clock)) {
        if (!m_chosen.contains(list.id))
            continue;
        // The title is stored as the catalogue has it, not translated as in the tiles; each list
        // and card gets a new id, so adding the same suggestion twice gives separate lists.
        BoardStore::Column column{Json::newId(), list.title, {}};
        if (m_withExamples)
            for (const QString &example : list.examples)
                column.cards.append({Json::newId(), example, std::nullopt});
        columns.append(column);
    }
    m_store.append(columns);
}

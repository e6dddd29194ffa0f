/*
 * Keeps the board's lists and cards in memory, changes them by id and writes the whole board to
 * the settings as JSON. The constructor loads both stored values; afterwards the methods that edit
 * lists alter m_columns first and then call changed, which saves and signals. The background has
 * its own key and signal and bypasses that path. The JSON readers and toJson must agree on the
 * stored form, and leads condenses the board into one line of text.
 */
#include "BoardStore.h"

#include "Defaults.h"
#include "Json.h"
#include "StoredJson.h"
#include "Text.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

const QString BoardStore::columnsKey = QStringLiteral("visionBoardColumns");
const QString BoardStore::backgroundKey = QStringLiteral("boardBackground");

namespace {

std::optional<BoardStore::Card> cardFromJson(const QJsonValue &json, QString *error)
{
    const std::optional<QJsonObject> object = Json::toObject(json, error);
    if (!object)
        return std::nullopt;
    const std::optional<QString> id = Json::toId(object->value(QLatin1String("id")), error);
    // The text is read only once the id was, so error is not written again for a later field after
    // the id failed.
    const std::optional<QString> text = id ? Json::toText(object->value(QLatin1String("text")), error) : std::nullopt;
    if (!id || !text)
        return std::nullopt;
    BoardStore::Card card{*id, *text, std::nullopt};
    const QJsonValue image = object->value(QLatin1String("image"));
    // Only an absent key means a card without a picture. A value that is present but does not read
    // as text refuses the whole card, not just its picture.
    if (!image.isUndefined()) {
        card.image = Json::toText(image, error);
        if (!card.image)
            return std::nullopt;
    }
    return card;
}

std::optional<BoardStore::Column> columnFromJson(const QJsonValue &json, QString *error)
{
    const std::optional<QJsonObject> object = Json::toObject(json, error);
    if (!object)
        return std::nullopt;
    const std::optional<QString> id = Json::toId(object->value(QLatin1String("id")), error);
    const std::optional<QString> title =
        id ? Json::toText(object->value(QLatin1String("title")), error) : std::nullopt;
    if (!id || !title)
        return std::nullopt;
    const std::optional<QList<BoardStore::Card>> cards =
        Json::decodeList<BoardStore::Card>(object->value(QLatin1String("cards")), cardFromJson, error);
    if (!cards)
        return std::nullopt;
    return BoardStore::Column{*id, *title, *cards};
}

// The first line of a card that holds something; a carriage return with its line feed is one character and does
// not end a line.
QString firstLine(const QString &text)
{
    QString line;
    for (const QString &character : Text::characters(text)) {
        if (character == QLatin1String("\n")) {
            // Empty lines at the start are passed over: two line feeds, "Run", a line feed and "5
            // km" give "Run". A line of spaces already counts as holding something.
            if (!line.isEmpty())
                return line;
            continue;
        }
        line += character;
    }
    return line;
}

} // namespace

BoardStore::BoardStore(Defaults &defaults, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    // When nothing usable is stored, m_columns keeps its empty default. No signal is sent, as
    // nobody can be connected yet.
    if (std::optional<QList<Column>> stored = StoredJson::load(m_defaults, columnsKey, clock, &BoardStore::fromJson))
        m_columns = std::move(*stored);
    m_background = m_defaults.text(backgroundKey);
}

QJsonValue BoardStore::toJson(const QList<Column> &columns)
{
    QJsonArray array;
    for (const Column &column : columns) {
        QJsonArray cards;
        for (const Card &card : column.cards) {
            QJsonObject object{{QStringLiteral("id"), card.id}, {QStringLiteral("text"), card.text}};
            // The key is left out for a card without a picture, which is the form cardFromJson
            // reads back as none.
            if (card.image)
                object.insert(QStringLiteral("image"), *card.image);
            cards.append(object);
        }
        array.append(QJsonObject{
            {QStringLiteral("id"), column.id}, {QStringLiteral("title"), column.title}, {QStringLiteral("cards"), cards}});
    }
    return array;
}

std::optional<QList<BoardStore::Column>> BoardStore::fromJson(const QJsonValue &json, QString *error)
{
    return Json::decodeList<Column>(json, columnFromJson, error);
}

std::optional<BoardStore::Column> BoardStore::column(const QString &id) const
{
    // The caller gets a copy, so altering it does not touch the board; changes go through the
    // methods below.
    for (const Column &column : m_columns)
        if (column.id == id)
            return column;
    return std::nullopt;
}

std::optional<BoardStore::Card> BoardStore::card(const QString &id) const
{
    for (const Column &column : m_columns)
        for (const Card &card : column.cards)
            if (card.id == id)
                return card;
    return std::nullopt;
}

void BoardStore::setBackground(const std::optional<QString> &name)
{
    // The setting is written even when the name is the same; only the signal depends on a real
    // change.
    if (name)
        m_defaults.setText(backgroundKey, *name);
    else
        m_defaults.remove(backgroundKey);
    if (name == m_background)
        return;
    m_background = name;
    Q_EMIT backgroundChanged();
}

void BoardStore::addColumn(const QString &title, const QStringList &cards)
{
    const QString trimmed = Text::trimWhite(title);
    if (trimmed.isEmpty())
        return;
    Column column{Json::newId(), trimmed, {}};
    for (const QString &text : cards)
        column.cards.append({Json::newId(), text, std::nullopt});
    // The list is appended with its cards already inside, so the board is saved and signalled
    // once, not once per card.
    m_columns.append(column);
    changed();
}

void BoardStore::renameColumn(const QString &columnId, const QString &title)
{
    auto found = std::find_if(m_columns.begin(), m_columns.end(), [&](const Column &c) { return c.id == columnId; });
    if (found == m_columns.end() || Text::isSpaceBlank(title))
        return;
    found->title = title;
    changed();
}

void BoardStore::moveColumn(const QString &columnId, int offset)
{
    const auto found =
        std::find_if(m_columns.cbegin(), m_columns.cend(), [&](const Column &c) { return c.id == columnId; });
    if (found == m_columns.cend())
        return;
    const qsizetype from = found - m_columns.cbegin();
    // The clamp has a valid range because a found list means at least one exists. With three
    // lists, index 0 and offset 5 give 2, which exchanges the first and last and leaves the middle
    // one alone; offset -1 gives 0, no move.
    const qsizetype to = std::clamp<qsizetype>(from + offset, 0, m_columns.size() - 1);
    if (to == from)
        return;
    m_columns.swapItemsAt(from, to);
    changed();
}

void BoardStore::removeColumn(const QString &columnId)
{
    m_columns.removeIf([&](const Column &c) { return c.id == columnId; });
    changed();
}

void BoardStore::addCard(const QString &text, const QString &columnId)
{
    const QString trimmed = Text::trimWhite(text);
    if (trimmed.isEmpty())
        return;
    // Saving happens only inside the matching list, so an unknown list id leaves both the board
    // and the settings untouched.
    for (Column &column : m_columns) {
        if (column.id != columnId)
            continue;
        column.cards.append({Json::newId(), trimmed, std::nullopt});
        changed();
        return;
    }
}

void BoardStore::updateCard(const Card &card)
{
    for (Column &column : m_columns) {
        for (Card &stored : column.cards) {
            if (stored.id != card.id)
                continue;
            // The whole card is overwritten, picture included, so a caller that wants to keep the
            // picture must pass its name along.
            stored = card;
            changed();
            return;
        }
    }
}

void BoardStore::removeCard(const QString &cardId)
{
    for (Column &column : m_columns)
        column.cards.removeIf([&](const Card &c) { return c.id == cardId; });
    changed();
}

void BoardStore::move(const QString &cardId, const QString &columnId, const std::optional<QString> &before)
{
    if (before == cardId)
        return;
    // The target list is looked up first: a card is never taken out for a list that is gone.
    const auto target =
        std::find_if(m_columns.cbegin(), m_columns.cend(), [&](const Column &c) { return c.id == columnId; });
    if (target == m_columns.cend())
        return;
    // An index is kept instead of the iterator because the loop below opens m_columns for writing,
    // which may detach the list and leave the iterator pointing at old data. Only cards move, so
    // the index stays right.
    const qsizetype targetIndex = target - m_columns.cbegin();
    std::optional<Card> moved;
    for (Column &column : m_columns) {
        const auto found =
            std::find_if(column.cards.cbegin(), column.cards.cend(), [&](const Card &c) { return c.id == cardId; });
        if (found == column.cards.cend())
            continue;
        // The copy must be taken before the erase, which ends the life of the element found points
        // to. The loop then stops, so the erased position is not used again.
        moved = *found;
        column.cards.erase(found);
        break;
    }
    if (!moved)
        return;
    // The place is found after the card was taken out, so a move inside one list lands right before the card named.
    QList<Card> &cards = m_columns[targetIndex].cards;
    // With cards A, B, C and A moved before C, taking A out leaves B, C; C is found at index 1,
    // and the insert gives B, A, C. A name not in this list gives the end, the same as no name.
    const auto place = before ? std::find_if(cards.cbegin(), cards.cend(), [&](const Card &c) { return c.id == *before; })
                              : cards.cend();
    cards.insert(place, *moved);
    changed();
}

void BoardStore::append(const QList<Column> &columns)
{
    // The ids come in unchanged and are not checked against the board, so callers bring lists with
    // ids of their own, as BoardImport does.
    for (const Column &column : columns)
        if (!Text::isSpaceBlank(column.title))
            m_columns.append(column);
    changed();
}

QStringList BoardStore::leads() const
{
    if (m_columns.isEmpty())
        return {};
    QStringList parts;
    // Both limits are capped by the real size, because first must not be asked for more elements
    // than there are.
    for (const Column &column : m_columns.first(std::min<qsizetype>(leadLists, m_columns.size()))) {
        if (column.cards.isEmpty()) {
            parts.append(column.title);
            continue;
        }
        QStringList summaries;
        for (const Card &card : column.cards.first(std::min<qsizetype>(leadCards, column.cards.size())))
            summaries.append(Text::firstCharacters(firstLine(card.text), leadCharacters));
        parts.append(column.title + QStringLiteral(": ") + summaries.join(QStringLiteral(" | ")));
    }
    // A list "Health" with the cards "Run" and "Sleep" and an empty list "Done" give "Health: Run
    // | Sleep. Done." after the fixed opening.
    return {QStringLiteral("[VELLMORA VISION BOARD] What I'm building, by list. ") + parts.join(QStringLiteral(". ")) +
            QStringLiteral(".")};
}

void BoardStore::changed()
{
    // Saving comes before the signal, so a slot that reads the settings already finds the new
    // board. Callers must have finished their change to m_columns by now.
    save();
    Q_EMIT columnsChanged();
}

void BoardStore::save()
{
    StoredJson::save(m_defaults, columnsKey, toJson(m_columns));
}

/*
 * Serves a flat list of cards to a view, joining each card with three states held beside it: the
 * saved ids, the copied ids and the current id. The setters compare first and stay silent when
 * nothing changed; otherwise a state setter announces just its own role for all rows, while
 * setCards() inserts or resets rows. As the states are kept by id, they outlast a change of cards.
 */
#include "WisdomCardList.h"

#include "Text.h"

using namespace Qt::StringLiterals;

int WisdomCardList::rowCount(const QModelIndex &parent) const
{
    // The rows of a flat list have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant WisdomCardList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ScrollCard &card = m_cards.at(index.row());
    switch (role) {
    case CardIdRole:
        return card.id;
    case TextRole:
        return QString(u"\u201C"_s + card.text + u"\u201D"_s);
    case AuthorRole:
        return card.author;
    case WorkRole:
        return card.isLesson() ? QString() : card.work;
    case TopicRole:
        return topicLine(card.topic);
    case LessonRole:
        return card.isLesson();
    case LongRole:
        return Text::characterCount(card.text) > longText;
    case SourceRole:
        return !card.isLesson() && !card.source.isEmpty();
    case SavedRole:
        return m_saved.contains(card.id);
    case CurrentRole:
        // With no current card, a card whose own id is empty must not light up.
        return !m_current.isEmpty() && card.id == m_current;
    case CopiedRole:
        return m_copied.contains(card.id);
    default:
        return {};
    }
}

QHash<int, QByteArray> WisdomCardList::roleNames() const
{
    return {{CardIdRole, "cardId"},   {TextRole, "quoted"},     {AuthorRole, "author"}, {WorkRole, "work"},
            {TopicRole, "topicLine"}, {LessonRole, "lesson"},   {LongRole, "longText"}, {SourceRole, "hasSource"},
            {SavedRole, "saved"},     {CurrentRole, "current"}, {CopiedRole, "copied"}};
}

void WisdomCardList::setCards(const QList<ScrollCard> &cards)
{
    if (cards == m_cards)
        return;
    // Cards are only ever added at the end while paging; anything else starts the list over.
    const bool appended = cards.size() > m_cards.size() && std::equal(m_cards.cbegin(), m_cards.cend(), cards.cbegin());
    if (appended) {
        // Growing from 20 cards to 30 inserts rows 20 to 29, so the view can keep its existing
        // rows. The cards may change only between the begin and end calls.
        beginInsertRows({}, int(m_cards.size()), int(cards.size()) - 1);
        m_cards = cards;
        endInsertRows();
        return;
    }
    beginResetModel();
    m_cards = cards;
    endResetModel();
}

void WisdomCardList::setSaved(const QSet<QString> &saved)
{
    if (saved == m_saved)
        return;
    m_saved = saved;
    refresh(SavedRole);
}

void WisdomCardList::setCurrent(const QString &id)
{
    if (id == m_current)
        return;
    m_current = id;
    refresh(CurrentRole);
}

void WisdomCardList::setCopied(const QSet<QString> &copied)
{
    if (copied == m_copied)
        return;
    m_copied = copied;
    refresh(CopiedRole);
}

QString WisdomCardList::topicWords(const QString &key)
{
    QStringList words;
    // Empty pieces are skipped: "_LETTING__go" gives "Letting Go".
    for (const QString &piece : key.split(u'_', Qt::SkipEmptyParts))
        words.append(piece.left(1).toUpper() + piece.mid(1).toLower());
    return words.join(u' ');
}

void WisdomCardList::refresh(Role role)
{
    // An empty list has no first or last row to name.
    if (!m_cards.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_cards.size()) - 1), {role});
}

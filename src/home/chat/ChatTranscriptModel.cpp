/*
 * Turns the chat store's current thread into list rows that run newest first, while the copy kept
 * here stays in the thread's own order. Both store signals lead to follow(), which compares the
 * thread with that copy and chooses between no change, inserted rows and a full reset. data() then
 * answers from the copy, turning the row number round, and asks ReplySources for the texts a
 * companion reply quotes.
 */
#include "ChatTranscriptModel.h"

#include "ChatStore.h"
#include "Language.h"
#include "ReplySources.h"

#include <QUrl>
#include <QVariantMap>

using namespace Qt::StringLiterals;

ChatTranscriptModel::ChatTranscriptModel(ChatStore &chat, ReplySources &sources, QObject *parent)
    : QAbstractListModel(parent)
    , m_chat(chat)
    , m_sources(sources)
{
    connect(&m_chat, &ChatStore::threadsChanged, this, &ChatTranscriptModel::follow);
    connect(&m_chat, &ChatStore::currentIDChanged, this, &ChatTranscriptModel::follow);
    follow();
}

void ChatTranscriptModel::follow()
{
    const std::optional<Chat::Thread> thread = m_chat.current();
    const std::optional<QString> id = thread ? std::optional<QString>(thread->id) : std::nullopt;
    const QList<Chat::Message> messages = thread ? thread->messages : QList<Chat::Message>();
    const qsizetype had = m_messages.size();
    // The size test must come first, because std::equal reads as many messages from the new list
    // as the copy holds. A shorter list or an unequal message leads to the reset.
    if (id == m_threadId && messages.size() >= had &&
        std::equal(m_messages.cbegin(), m_messages.cend(), messages.cbegin())) {
        if (messages.size() == had)
            return;
        // Only new messages at the end of the thread: insert them as the first rows, so the rows already built stay.
        beginInsertRows({}, 0, int(messages.size() - had - 1));
        // Going from 5 messages to 7 inserts rows 0 and 1, and the old row 0 becomes row 2. The
        // copy has to change between the begin and end calls, or views would see a count that
        // disagrees with the rows announced.
        m_messages = messages;
        endInsertRows();
    } else {
        beginResetModel();
        m_threadId = id;
        m_messages = messages;
        endResetModel();
    }
    // Switching between threads of equal length resets the rows without this signal.
    if (m_messages.size() != had)
        Q_EMIT countChanged();
}

int ChatTranscriptModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_messages.size());
}

QString ChatTranscriptModel::councilLine(const Chat::Message &message)
{
    if (message.role == u"user"_s || !message.council || message.council->isEmpty())
        return {};
    return trf("Council · %@", message.council->join(u" · "_s));
}

QVariant ChatTranscriptModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_messages.size())
        return {};
    // With 5 messages, row 0 reads index 4 and row 4 reads index 0.
    const Chat::Message &message = m_messages.at(m_messages.size() - 1 - index.row());
    const bool fromUser = message.role == u"user"_s;
    switch (role) {
    case MessageIdRole:
        return message.id;
    case FromUserRole:
        return fromUser;
    case Qt::DisplayRole:
    case ContentRole:
        return ::tr(message.content);
    case CouncilRole:
        return councilLine(message);
    case PictureOfferRole:
        return fromUser ? QString() : message.pictureOffer.value_or(QString());
    case OpenerRole:
        return message.opener.value_or(false);
    case PictureRole:
        return fromUser ? QString() : message.picture.value_or(QString());
    case SourcesRole: {
        QVariantList tags;
        if (fromUser)
            return tags;
        // Tags are looked up in the stored text, not in the translation that ContentRole returns.
        for (const ReplySources::Tag &tag : m_sources.tags(message.content))
            tags.append(QVariantMap{{u"kind"_s, ::tr(tag.kind).toUpper()},
                                    {u"label"_s, ::tr(tag.label)},
                                    {u"url"_s, tag.url.value_or(QUrl()).toString()}});
        return tags;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatTranscriptModel::roleNames() const
{
    return {{MessageIdRole, "messageId"}, {FromUserRole, "fromUser"},         {ContentRole, "content"},
            {CouncilRole, "council"},     {PictureOfferRole, "pictureOffer"}, {OpenerRole, "opener"},
            {SourcesRole, "sources"},     {PictureRole, "picture"}};
}

#pragma once

#include "ChatRecords.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <optional>

class ChatStore;
class ReplySources;

// The messages of the chat store's current thread, one row each, newest first, for a list view laid out from
// the bottom up that builds its delegates as they scroll into view: it opens at the newest message without
// building the oldest first. Messages added to the thread come in as rows inserted at the top; another thread,
// or any other change, resets the list.
class ChatTranscriptModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        MessageIdRole = Qt::UserRole + 1,
        FromUserRole,     // the user's words; every other role is the companion's
        ContentRole,      // translated when it is a key of the string tables, else as stored
        CouncilRole,      // "Council · A · B" over a companion reply the Council sat in on; else empty
        PictureOfferRole, // the picture the companion offers to draw; empty when none (never on the user's words)
        OpenerRole,
        SourcesRole, // the known texts a companion reply quotes: {kind, label, url (empty when none)}; else empty
        PictureRole, // the file name in the vision folder of the picture painted for a reply; empty when none
    };
    Q_ENUM(Role)

    ChatTranscriptModel(ChatStore &chat, ReplySources &sources, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_messages.size()); }

    // The council line of a companion message: "Council · " and the names joined with " · "; empty when none.
    static QString councilLine(const Chat::Message &message);

Q_SIGNALS:
    void countChanged();

private:
    void follow();

    ChatStore &m_chat;
    ReplySources &m_sources;
    std::optional<QString> m_threadId;
    QList<Chat::Message> m_messages;
};

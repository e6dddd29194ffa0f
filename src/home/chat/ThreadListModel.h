#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QString>

class ChatStore;
class Clock;

// The chat store's threads in its own order, for the thread rail: the title, how long ago the thread
// changed and whether it is the current one. Selecting, deleting and starting a thread go to the store.
class ThreadListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int noteCount READ noteCount NOTIFY noteCountChanged)

public:
    enum Role {
        ThreadIdRole = Qt::UserRole + 1,
        TitleRole,
        AgeRole,
        SelectedRole,
    };
    Q_ENUM(Role)

    ThreadListModel(ChatStore &chat, Clock &clock, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const;
    int noteCount() const;

    Q_INVOKABLE void select(const QString &threadId);
    Q_INVOKABLE void remove(const QString &threadId);
    Q_INVOKABLE void newThread();

Q_SIGNALS:
    void countChanged();
    void noteCountChanged();

private:
    ChatStore &m_chat;
    Clock &m_clock;
};

/*
 * Shows the store's threads as list rows without keeping a copy: row numbers are positions in the
 * store's list, and data() looks each value up when asked. User actions go to the store by thread
 * id, and the view is refreshed by the store's signals, not by the calls themselves.
 */
#include "ThreadListModel.h"

#include "ChatStore.h"
#include "Clock.h"
#include "Language.h"
#include "RelativeAge.h"

#include <QLocale>

ThreadListModel::ThreadListModel(ChatStore &chat, Clock &clock, QObject *parent)
    : QAbstractListModel(parent)
    , m_chat(chat)
    , m_clock(clock)
{
    // The rail is short and its rows change together (titles, ages, the selection): rebuild on each change.
    connect(&m_chat, &ChatStore::threadsChanged, this, [this] {
        // Nothing is changed between the two calls, as the rows live in the store; the pair makes
        // views drop what they read and ask again.
        beginResetModel();
        endResetModel();
        Q_EMIT countChanged();
    });
    connect(&m_chat, &ChatStore::currentIDChanged, this, [this] {
        // The signal handler does not know which row was selected before, so all rows are told to
        // read SelectedRole again. An empty list has no first or last index to name.
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0), index(rowCount() - 1), {SelectedRole});
    });
    connect(&m_chat, &ChatStore::notesChanged, this, &ThreadListModel::noteCountChanged);
}

int ThreadListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_chat.threads().size());
}

int ThreadListModel::count() const
{
    return rowCount();
}

int ThreadListModel::noteCount() const
{
    return int(m_chat.notes().size());
}

QVariant ThreadListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Chat::Thread &thread = m_chat.threads().at(index.row());
    switch (role) {
    case ThreadIdRole:
        return thread.id;
    case Qt::DisplayRole:
    case TitleRole:
        return ::tr(thread.title());
    case AgeRole:
        // The age is worked out at the moment of reading.
        return RelativeAge::text(thread.updated, m_clock.now(), QLocale().name());
    case SelectedRole:
        return m_chat.currentID() == thread.id;
    default:
        return {};
    }
}

QHash<int, QByteArray> ThreadListModel::roleNames() const
{
    return {{ThreadIdRole, "threadId"}, {TitleRole, "title"}, {AgeRole, "age"}, {SelectedRole, "selected"}};
}

void ThreadListModel::select(const QString &threadId)
{
    m_chat.select(threadId);
}

void ThreadListModel::remove(const QString &threadId)
{
    m_chat.deleteThread(threadId);
}

void ThreadListModel::newThread()
{
    m_chat.newThread();
}

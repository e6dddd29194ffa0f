/*
 * Holds the commitment rows and turns each new full list into the smallest change it can
 * recognise. setRows compares ids to find out whether rows were edited in place, one was added or
 * one was removed, and falls back to a reset. Each branch changes m_rows together with the
 * matching model signal, which attached views rely on to stay in step.
 */
#include "CommitmentRows.h"

#include <algorithm>

int CommitmentRows::rowCount(const QModelIndex &parent) const
{
    // A list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CommitmentRows::data(const QModelIndex &index, int role) const
{
    // Turns away an index that is invalid, out of range or from another model, so the at() below
    // stays within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return row.id;
    case TitleRole:
        return row.title;
    case DoneRole:
        return row.done;
    case StatusRole:
        return row.status;
    case OverdueRole:
        return row.overdue;
    default:
        return {};
    }
}

QHash<int, QByteArray> CommitmentRows::roleNames() const
{
    return {{IdRole, "commitmentId"}, {TitleRole, "title"}, {DoneRole, "done"}, {StatusRole, "status"},
            {OverdueRole, "overdue"}};
}

namespace {

// Compares count ids from two starting points; a count of 0 gives true, which is what lets a row
// be added or removed at the very end.
bool sameIds(const QList<CommitmentRows::Row> &a, qsizetype aFrom, const QList<CommitmentRows::Row> &b,
             qsizetype bFrom, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        if (a.at(aFrom + i).id != b.at(bFrom + i).id)
            return false;
    }
    return true;
}

// The first place where the two lists' ids differ, or the shorter one's length.
qsizetype firstDifference(const QList<CommitmentRows::Row> &a, const QList<CommitmentRows::Row> &b)
{
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype at = 0;
    while (at < shorter && a.at(at).id == b.at(at).id)
        ++at;
    return at;
}

} // namespace

void CommitmentRows::setRows(const QList<Row> &rows)
{
    if (rows == m_rows)
        return;
    // Ids decide whether a row is the same commitment; a changed title or status does not make it
    // a different one.
    const qsizetype at = firstDifference(m_rows, rows);
    if (rows.size() == m_rows.size() && at == rows.size()) {
        // The same commitments in the same order: only words and marks changed.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i) == m_rows.at(i))
                continue;
            m_rows[i] = rows.at(i);
            // Without a list of roles, dataChanged means that any role of this row may have
            // changed.
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
        return;
    }
    // The number of rows to compare after the difference. For old A, B and new C, A, B the
    // difference is at 0 and the rest is 2: old from 0 matches new from 1, so C was inserted at 0.
    const qsizetype rest = std::min(m_rows.size(), rows.size()) - at;
    if (rows.size() == m_rows.size() + 1 && sameIds(m_rows, at, rows, at + 1, rest)) {
        beginInsertRows({}, int(at), int(at));
        m_rows.insert(at, rows.at(at));
        endInsertRows();
        // The ids now agree, so this second call ends in the equal check or the in-place branch
        // and goes no deeper.
        setRows(rows); // words and marks of the others
        return;
    }
    // The mirror case: old A, B, C and new A, C differ at 1 with a rest of 1, and old from 2
    // matches new from 1, so row 1 goes.
    if (rows.size() + 1 == m_rows.size() && sameIds(m_rows, at + 1, rows, at, rest)) {
        beginRemoveRows({}, int(at), int(at));
        m_rows.removeAt(at);
        endRemoveRows();
        setRows(rows);
        return;
    }
    // More than one row came or went, or the order changed.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

/*
 * Keeps a list model in step with a source by editing the old rows into the new ones. refresh
 * fetches the new list, removes, moves and inserts until both name the same widgets in the same
 * order, and then updates the values. Rows are matched by widget, so the source must give each
 * widget at most once.
 */
#include "DayRowsModel.h"

namespace {

qsizetype indexOf(const QList<DayRow> &rows, TodayWidget widget, qsizetype from = 0)
{
    for (qsizetype i = from; i < rows.size(); ++i)
        if (rows.at(i).widget == widget)
            return i;
    return -1;
}

} // namespace

DayRowsModel::DayRowsModel(Source source, QObject *parent)
    : QAbstractListModel(parent)
    , m_source(std::move(source))
{}

int DayRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DayRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const DayRow &row = m_rows.at(index.row());
    switch (role) {
    case WidgetRole:
        return TodayWidgets::id(row.widget);
    case SymbolRole:
        return row.symbol;
    case TitleRole:
        return row.title;
    case StatusRole:
        return row.status;
    case DoneRole:
        return row.done;
    case WarnRole:
        return row.warn;
    case OpenRole:
        return row.open;
    case LastRole:
        // Follows from the position and is not stored in the row, so comparing rows can't reveal a
        // change of it.
        return index.row() == m_rows.size() - 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> DayRowsModel::roleNames() const
{
    return {{WidgetRole, "widget"}, {SymbolRole, "symbol"}, {TitleRole, "title"}, {StatusRole, "status"},
            {DoneRole, "done"},     {WarnRole, "warn"},     {OpenRole, "open"},   {LastRole, "last"}};
}

void DayRowsModel::refresh()
{
    const QList<DayRow> next = m_source();
    if (next == m_rows)
        return;
    // The bottom row's widget as a number, -1 for none: the row that stops or starts being last is told so.
    const int oldLast = m_rows.isEmpty() ? -1 : int(m_rows.constLast().widget);

    // Rows that leave, from the bottom up.
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        // Running from the bottom, a removal shifts just the rows already visited.
        if (indexOf(next, m_rows.at(i).widget) < 0) {
            beginRemoveRows({}, int(i), int(i));
            m_rows.removeAt(i);
            endRemoveRows();
        }
    }
    // Then every place from the top: the row already there, one moved up from further down, or a new one.
    for (qsizetype i = 0; i < next.size(); ++i) {
        if (i < m_rows.size() && m_rows.at(i).widget == next.at(i).widget)
            continue;
        // Places before i are settled, so the search starts at i. A hit lies further down, which
        // makes each move an upward one.
        const qsizetype from = indexOf(m_rows, next.at(i).widget, i);
        if (from >= 0) {
            beginMoveRows({}, int(from), int(from), {}, int(i));
            m_rows.move(from, i);
            endMoveRows();
        } else {
            beginInsertRows({}, int(i), int(i));
            m_rows.insert(i, next.at(i));
            endInsertRows();
        }
    }
    // The values of the rows that stayed.
    const int newLast = next.isEmpty() ? -1 : int(next.constLast().widget);
    // Both lists now hold the same widgets in the same order, so next.at(i) is the counterpart of
    // row i.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const int widget = int(next.at(i).widget);
        // When C is appended to A, B, the values of B stay equal but it stops being last, so it
        // needs a dataChanged as well.
        const bool lastMoved = oldLast != newLast && (widget == oldLast || widget == newLast);
        if (m_rows.at(i) != next.at(i) || lastMoved) {
            m_rows[i] = next.at(i);
            const QModelIndex at = index(int(i));
            Q_EMIT dataChanged(at, at);
        }
    }
}

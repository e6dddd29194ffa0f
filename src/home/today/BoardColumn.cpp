#include "BoardColumn.h"

#include <algorithm>

BoardColumn::BoardColumn(QObject *parent)
    : QAbstractListModel(parent)
{}

int BoardColumn::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_widgets.size());
}

QVariant BoardColumn::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_widgets.size())
        return {};
    const TodayWidget widget = m_widgets[index.row()];
    switch (role) {
    case WidgetRole:
        return TodayWidgets::id(widget);
    case TitleRole:
        return QString::fromUtf8(TodayWidgets::title(widget));
    case SymbolRole:
        return TodayWidgets::symbol(widget);
    case HiddenRole:
        return m_hidden.contains(widget);
    default:
        return {};
    }
}

QHash<int, QByteArray> BoardColumn::roleNames() const
{
    return {{WidgetRole, "widget"}, {TitleRole, "title"}, {SymbolRole, "symbol"}, {HiddenRole, "hidden"}};
}

void BoardColumn::update(const QList<TodayWidget> &widgets, const std::set<TodayWidget> &hidden)
{
    // Walks both lists from the top; at the first difference the row in its place goes when it is not wanted
    // further down, else the wanted widget is moved up from further down, or inserted when it is new.
    qsizetype row = 0;
    // Compared element by element: Qt's own comparison hands an empty list's null data to memcmp.
    while (!std::ranges::equal(m_widgets, widgets)) {
        while (row < widgets.size() && row < m_widgets.size() && widgets[row] == m_widgets[row])
            ++row;
        if (row < m_widgets.size() && !widgets.mid(row).contains(m_widgets[row])) {
            beginRemoveRows({}, int(row), int(row));
            m_widgets.removeAt(row);
            endRemoveRows();
            continue;
        }
        const qsizetype from = m_widgets.indexOf(widgets[row], row + 1);
        if (from > row) {
            beginMoveRows({}, int(from), int(from), {}, int(row));
            m_widgets.move(from, row);
            endMoveRows();
        } else {
            beginInsertRows({}, int(row), int(row));
            m_widgets.insert(row, widgets[row]);
            endInsertRows();
        }
    }
    const std::set<TodayWidget> before = std::exchange(m_hidden, hidden);
    for (qsizetype row = 0; row < m_widgets.size(); ++row) {
        if (before.contains(m_widgets[row]) != m_hidden.contains(m_widgets[row]))
            Q_EMIT dataChanged(index(int(row)), index(int(row)), {HiddenRole});
    }
}

/*
 * Serves a list of chart points as a flat table, a row for each point, with x in column 0 as
 * milliseconds since the epoch and y in column 1. setPoints() swaps the whole list in one model
 * reset.
 */
#include "ChartPoints.h"

void ChartPoints::setPoints(const QList<StatCharts::Point> &points)
{
    if (points == m_points)
        return;
    // Compared before the assignment, while the old size is still known.
    const bool counted = points.size() != m_points.size();
    beginResetModel();
    m_points = points;
    endResetModel();
    if (counted)
        Q_EMIT countChanged();
}

int ChartPoints::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_points.size());
}

int ChartPoints::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ChartPoints::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const StatCharts::Point &point = m_points.at(index.row());
    return index.column() == 0 ? double(point.x.toMSecsSinceEpoch()) : point.y;
}

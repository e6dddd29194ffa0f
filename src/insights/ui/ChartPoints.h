#pragma once

#include "StatCharts.h"

#include <QAbstractTableModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The points of one chart series as a table a series' model mapper reads: a row a point, its moment (milliseconds
// since the epoch, as a date axis counts) in column 0 and its value in column 1.
class ChartPoints : public QAbstractTableModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its view model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setPoints(const QList<StatCharts::Point> &points);
    const QList<StatCharts::Point> &points() const { return m_points; }
    int count() const { return int(m_points.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<StatCharts::Point> m_points;
};

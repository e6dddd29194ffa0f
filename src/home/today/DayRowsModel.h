#pragma once

#include "DayList.h"

#include <QAbstractListModel>
#include <QList>

#include <functional>

// The status list's rows as a list model for the views. A refresh changes only what changed: rows that leave are
// removed, rows that come are inserted, rows that move are moved and the others get their new values, so a card open
// under a row, and a field being typed into in it, stays while the day changes under it.
class DayRowsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        WidgetRole = Qt::UserRole + 1, // the widget's id
        SymbolRole,
        TitleRole,
        StatusRole,
        DoneRole,
        WarnRole,
        OpenRole,
        LastRole, // the bottom row, which has no divider under it
    };

    using Source = std::function<QList<DayRow>()>;

    // Empty until the first refresh.
    explicit DayRowsModel(Source source, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<DayRow> &rows() const { return m_rows; }
    // Reads the rows again and tells the views what changed.
    void refresh();

private:
    Source m_source;
    QList<DayRow> m_rows;
};

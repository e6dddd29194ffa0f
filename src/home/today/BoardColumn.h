#pragma once

#include "TodayWidget.h"

#include <QAbstractListModel>
#include <QList>

#include <set>

// The cards of one column of the widget board, in their order. A change moves, inserts or removes only the rows
// that changed, so the cards that stay keep their views while a dragged card makes its way between them.
class BoardColumn : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { WidgetRole = Qt::UserRole + 1, TitleRole, SymbolRole, HiddenRole };

    explicit BoardColumn(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<TodayWidget> &widgets() const { return m_widgets; }
    void update(const QList<TodayWidget> &widgets, const std::set<TodayWidget> &hidden);

private:
    QList<TodayWidget> m_widgets;
    std::set<TodayWidget> m_hidden;
};

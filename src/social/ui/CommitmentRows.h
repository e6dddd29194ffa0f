#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The commitments as the page's list shows them, newest first. A new set of rows is told to the list as the change it
// is (a row's words or mark, one row added or removed), so the list keeps its place and builds only the rows it
// shows; anything else starts the list over.
class CommitmentRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the accountability page's model")

public:
    struct Row
    {
        QString id;
        QString title;
        bool done = false;
        QString status;
        bool overdue = false;
        bool operator==(const Row &) const = default;
    };

    enum Role { IdRole = Qt::UserRole + 1, TitleRole, DoneRole, StatusRole, OverdueRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<Row> &rows() const { return m_rows; }
    void setRows(const QList<Row> &rows);

private:
    QList<Row> m_rows;
};

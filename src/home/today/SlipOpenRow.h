#pragma once

#include <QObject>
#include <QString>

// Which finding's row one slipping card shows open: none at first and at most one. Each card view makes its own, so
// every card starts with its rows closed. The open finding stays chosen while it is gone from the list, so its row
// opens again when it comes back.
class SlipOpenRow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString open READ open NOTIFY openChanged)

public:
    using QObject::QObject;

    // The open finding's id; empty while every row is closed.
    QString open() const { return m_open; }
    // Opens the finding's row, closing any other; closes it when it is the open one.
    Q_INVOKABLE void toggle(const QString &id);

Q_SIGNALS:
    void openChanged();

private:
    QString m_open;
};

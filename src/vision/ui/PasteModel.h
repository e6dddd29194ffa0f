#pragma once

#include "BoardImport.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The paste sheet: a note pasted as text, the lists it would make shown live, and their hand-over to the board.
class PasteModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the board's model")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString preview READ preview NOTIFY textChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY textChanged)

public:
    explicit PasteModel(std::function<void(const BoardImport::Columns &)> done, QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    // "Title · cards" per list, three blanks apart, as written; or "Nothing to add yet.".
    QString preview() const;
    bool canAdd() const { return !m_columns.isEmpty(); }

    // A fresh sheet.
    Q_INVOKABLE void reset() { setText(QString()); }
    // Hands the lists of the preview shown to the board.
    Q_INVOKABLE void add();

Q_SIGNALS:
    void textChanged();

private:
    std::function<void(const BoardImport::Columns &)> m_done;
    QString m_text;
    BoardImport::Columns m_columns;
};

#pragma once

#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Clock;
class Defaults;

// The user's board: lists side by side, each with its cards top to bottom, and an optional background picture
// (a file name in the vision folder). One instance, made by the composition root, on the GUI thread; every change
// is written at once. The store keeps only picture names and never deletes a picture file.
class BoardStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString background READ backgroundText NOTIFY backgroundChanged)
    Q_PROPERTY(int columnCount READ columnCount NOTIFY columnsChanged)

public:
    struct Card
    {
        QString id; // upper-case UUID text
        QString text;
        std::optional<QString> image; // file name in the vision folder
        bool operator==(const Card &other) const = default;
    };

    struct Column
    {
        QString id; // upper-case UUID text
        QString title;
        QList<Card> cards;
        bool operator==(const Column &other) const = default;
    };

    static const QString columnsKey;    // "visionBoardColumns"
    static const QString backgroundKey; // "boardBackground"
    // How much of the board the companion is told about.
    static constexpr int leadLists = 12;
    static constexpr int leadCards = 4;
    static constexpr int leadCharacters = 60;

    // Loads the stored board; an unreadable one starts empty and is set aside (StoredJson) before it is written over.
    BoardStore(Defaults &defaults, const Clock &clock, QObject *parent = nullptr);

    const QList<Column> &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    std::optional<Column> column(const QString &id) const;
    std::optional<Card> card(const QString &id) const;

    std::optional<QString> background() const { return m_background; }
    QString backgroundText() const { return m_background.value_or(QString()); }
    // Stored at once; none removes the stored name.
    void setBackground(const std::optional<QString> &name);

    // A new list at the right end, with one card per text (untrimmed, an empty text still makes a card); a title
    // blank after trimming white space adds nothing.
    void addColumn(const QString &title, const QStringList &cards = {});
    // Keeps the title as given; a title blank after trimming spaces changes nothing.
    void renameColumn(const QString &columnId, const QString &title);
    // The list exchanges places with the one offset steps away (clamped to the ends); no change saves nothing.
    void moveColumn(const QString &columnId, int offset);
    // Removes every list with that id, with its cards; saves even when none matched.
    void removeColumn(const QString &columnId);
    // A card at the bottom of the list, its text trimmed of white space; a blank text adds nothing.
    void addCard(const QString &text, const QString &columnId);
    // Replaces the first card with the card's id as a whole; nothing when none has it.
    void updateCard(const Card &card);
    // Removes every card with that id; saves even when none matched.
    void removeCard(const QString &cardId);
    // Moves a card in front of the card before in the target list, or to its bottom when before names no card
    // there (or nothing). A card dropped on itself stays; a card or a target list that is gone changes nothing.
    void move(const QString &cardId, const QString &columnId, const std::optional<QString> &before = std::nullopt);
    // Ready-made lists at the right end, ids kept; lists whose title is blank after trimming spaces are left out.
    // Saves even when none is kept.
    void append(const QList<Column> &columns);
    // The board's line for the companion: none for an empty board, else exactly one.
    QStringList leads() const;

    // The stored form of a board and its reader; nothing for anything that is not a whole board.
    static QJsonValue toJson(const QList<Column> &columns);
    static std::optional<QList<Column>> fromJson(const QJsonValue &json, QString *error = nullptr);

Q_SIGNALS:
    void columnsChanged();
    void backgroundChanged();

private:
    void save();
    void changed();

    Defaults &m_defaults;
    QList<Column> m_columns;
    std::optional<QString> m_background;
};

#pragma once

#include "ScrollCard.h"

#include <QAbstractListModel>
#include <QSet>

// The cards a wisdom list shows, each with what its card view draws: the page fills it from the scroll's cards or
// its search results and tells it which are saved, current and just copied.
class WisdomCardList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        CardIdRole = Qt::UserRole + 1,
        TextRole, // the text between typographic quotes
        AuthorRole,
        WorkRole,   // a line's work; empty for a lesson
        TopicRole,  // the topic line, "INNER WORK"; empty without a topic
        LessonRole, // a community lesson
        LongRole,   // more than 160 characters: the smaller size
        SourceRole, // a line with a source link
        SavedRole,
        CurrentRole,
        CopiedRole,
    };
    Q_ENUM(Role)

    static constexpr int longText = 160; // characters as the user sees them

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<ScrollCard> &cards() const { return m_cards; }
    void setCards(const QList<ScrollCard> &cards);
    void setSaved(const QSet<QString> &saved);
    void setCurrent(const QString &id);
    void setCopied(const QSet<QString> &copied);

    // A topic key in words: split at "_", each word capitalised; "inner_work" reads "Inner Work".
    static QString topicWords(const QString &key);
    // A topic key as the card's top line: "inner_work" reads "INNER WORK".
    static QString topicLine(const QString &key) { return topicWords(key).toUpper(); }

private:
    void refresh(Role role);

    QList<ScrollCard> m_cards;
    QSet<QString> m_saved;
    QString m_current;
    QSet<QString> m_copied;
};

#pragma once

#include "GoToItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

class GoToActions;
class Navigation;

// The go-to palette: every page and six actions, filtered by what the user types, with a highlighted row that
// the arrow keys move and Return chooses. Matching always uses the English texts.
class GoToPalette : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen WRITE setOpen NOTIFY openChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QVariantList items READ itemsValue NOTIFY queryChanged)
    Q_PROPERTY(int count READ count NOTIFY queryChanged)

public:
    // At most this many rows are drawn.
    static constexpr int shownRows = 40;

    GoToPalette(Navigation &navigation, GoToActions &actions, QObject *parent = nullptr);

    // The twenty pages space by space, then the actions.
    static QList<GoToItem> allItems();
    // The items whose title begins with the query, then those whose title and detail contain it.
    static QList<GoToItem> filtered(const QString &query);

    bool isOpen() const { return m_open; }
    // Opening starts afresh: no query, the first row highlighted.
    void setOpen(bool open);
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    int selected() const { return m_selected; }
    void setSelected(int selected);
    QList<GoToItem> items() const { return filtered(m_query); }
    int count() const;

    Q_INVOKABLE void toggle() { setOpen(!m_open); }
    Q_INVOKABLE void close() { setOpen(false); }
    Q_INVOKABLE void moveDown();
    Q_INVOKABLE void moveUp();
    // Return: the highlighted row, else the first; false when nothing is listed.
    Q_INVOKABLE bool submit();
    // Closes the palette, then runs the row.
    Q_INVOKABLE void choose(int index);

Q_SIGNALS:
    void openChanged();
    void queryChanged();
    void selectedChanged();

private:
    QVariantList itemsValue() const;

    Navigation &m_navigation;
    GoToActions &m_actions;
    bool m_open = false;
    QString m_query;
    int m_selected = 0;
};

#pragma once

#include "BoardCards.h"
#include "BoardColumn.h"
#include "BoardRules.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

class TodayLayout;

// The widget board of the Today page while it is customised: every widget as a card in columns 0 and 1 of the
// layout, hidden ones included, and the customise header above it. Each card and column reports its frame in the
// board's coordinates whenever its geometry changes; a drag picks up the card under its start, keeps the point
// taken hold of under the pointer and moves the card through TodayLayout::move at every step that changes the
// layout, so the cards make room live and the stored layout follows. A layout of more columns shows its first two.
class WidgetBoard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged)
    Q_PROPERTY(QString eyebrow READ eyebrow NOTIFY editingChanged)
    Q_PROPERTY(QString menuLabel READ menuLabel NOTIFY layoutChanged)
    Q_PROPERTY(BoardColumn *left READ left CONSTANT)
    Q_PROPERTY(BoardColumn *right READ right CONSTANT)
    Q_PROPERTY(QString dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(QPointF dragOffset READ dragOffset NOTIFY dragMoved)
    Q_PROPERTY(bool hoverEnabled READ hoverEnabled NOTIFY hoverEnabledChanged)
    Q_PROPERTY(QStringList widgets READ widgets CONSTANT)
    Q_PROPERTY(QStringList hiddenWidgets READ hiddenWidgets NOTIFY layoutChanged)
    Q_PROPERTY(BoardCards *cards READ cards CONSTANT)

public:
    explicit WidgetBoard(TodayLayout &layout, QObject *parent = nullptr);

    TodayLayout &layout() { return m_layout; }
    bool editing() const;
    void setEditing(bool editing);
    // The header's eyebrow, untranslated: what can be done while editing, else the day's.
    QString eyebrow() const;
    // The menu item that starts customising, with the count of hidden widgets and parts when there are any.
    QString menuLabel() const;
    BoardColumn *left() { return &m_left; }
    BoardColumn *right() { return &m_right; }
    // The dragged widget's id; empty when none is dragged.
    QString dragging() const;
    QPointF dragOffset() const;
    // The hover button shows only outside editing and while no card is dragged.
    bool hoverEnabled() const { return !editing() && !m_dragging; }
    const BoardRules::Frames &frames() const { return m_frames; }
    // Every widget's id, in declaration order: the board keeps one card view for each, laid over the slot its
    // column gives it, so a card moving between columns keeps its view.
    QStringList widgets() const;
    QStringList hiddenWidgets() const;
    // The card views over their slots: each follows the frame of its own row.
    BoardCards *cards() { return &m_cards; }
    // The last reported frame of the widget's slot; empty when it has none on the board.
    Q_INVOKABLE QRectF frameOf(const QString &widget) const;
    // The widget's title, untranslated.
    Q_INVOKABLE static QString titleOf(const QString &widget);

    Q_INVOKABLE void reportFrame(const QString &widget, QRectF frame);
    Q_INVOKABLE void reportColumn(int column, QRectF frame);
    // A step of a drag that began at start and is now at pointer: the card under start is picked up on the first
    // step (nothing is when no reported card lies there), then moved to where the pointer says.
    Q_INVOKABLE void drag(QPointF start, QPointF pointer);
    // The drag ended; the card stays in the slot it has.
    Q_INVOKABLE void drop();
    Q_INVOKABLE void toggle(const QString &widget);
    Q_INVOKABLE void reset();
    // How a card's preview and dashed line show, by whether its widget is hidden; the word of its button.
    Q_INVOKABLE static double previewOpacity(bool hidden) { return hidden ? 0.35 : 0.9; }
    Q_INVOKABLE static double lineOpacity(bool hidden) { return hidden ? 0.15 : 0.45; }
    Q_INVOKABLE static QString hideLabel(bool hidden);

Q_SIGNALS:
    void editingChanged();
    void layoutChanged();
    void draggingChanged();
    void dragMoved();
    void hoverEnabledChanged();
    void framesChanged();

private:
    void refresh();
    void setDragging(std::optional<TodayWidget> widget);

    TodayLayout &m_layout;
    BoardColumn m_left;
    BoardColumn m_right;
    BoardRules::Frames m_frames;
    BoardCards m_cards{m_frames};
    std::optional<TodayWidget> m_dragging;
    QPointF m_pointer;
    QPointF m_grab;
};

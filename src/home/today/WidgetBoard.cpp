/*
 * Mirrors the layout into two board columns and turns pointer movement into layout moves.
 * Arrangement changes go to TodayLayout, and its signals lead back to refresh, which refills the
 * columns and drops frames of cards that left. Views report their frames in board coordinates, and
 * a drag relies on these both to find the card under its start and to work out where the card
 * belongs. The dragged widget, pointer and grab point live only here, from the first drag step
 * that hits a card until drop or the end of editing.
 */
#include "WidgetBoard.h"

#include "Language.h"
#include "TodayLayout.h"

WidgetBoard::WidgetBoard(TodayLayout &layout, QObject *parent)
    : QObject(parent)
    , m_layout(layout)
{
    connect(&m_layout, &TodayLayout::changed, this, &WidgetBoard::refresh);
    connect(&m_layout, &TodayLayout::editingChanged, this, [this] {
        Q_EMIT editingChanged();
        Q_EMIT hoverEnabledChanged();
        refresh();
    });
    // The signals only tell of later changes, so the columns are first filled here.
    refresh();
}

bool WidgetBoard::editing() const
{
    return m_layout.editing();
}

void WidgetBoard::setEditing(bool editing)
{
    // The drag is let go first, so listeners to the layout's editingChanged find no card held.
    if (!editing)
        setDragging(std::nullopt);
    m_layout.setEditing(editing);
}

QString WidgetBoard::eyebrow() const
{
    return editing() ? QStringLiteral(QT_TRID_NOOP("Show, hide or drag any box"))
                     : QStringLiteral(QT_TRID_NOOP("Your day"));
}

QString WidgetBoard::menuLabel() const
{
    const int count = m_layout.hiddenCount();
    return count == 0 ? ::tr("Customize Today…")
                      : trn("Customize Today (%n hidden)…", "Customize Today (%n hidden)…", count);
}

QString WidgetBoard::dragging() const
{
    return m_dragging ? TodayWidgets::id(*m_dragging) : QString();
}

QPointF WidgetBoard::dragOffset() const
{
    return m_dragging ? BoardRules::dragOffset(m_frames, *m_dragging, m_pointer, m_grab) : QPointF();
}

QString WidgetBoard::hideLabel(bool hidden)
{
    return hidden ? QStringLiteral(QT_TRID_NOOP("Show")) : QStringLiteral(QT_TRID_NOOP("Hide"));
}

QStringList WidgetBoard::widgets() const
{
    QStringList ids;
    for (TodayWidget widget : TodayWidgets::all())
        ids.append(TodayWidgets::id(widget));
    return ids;
}

QStringList WidgetBoard::hiddenWidgets() const
{
    // The hidden set is ordered by enum value, so the ids come in declaration order.
    QStringList ids;
    for (TodayWidget widget : m_layout.hidden())
        ids.append(TodayWidgets::id(widget));
    return ids;
}

QRectF WidgetBoard::frameOf(const QString &widget) const
{
    const auto known = TodayWidgets::fromId(widget);
    // An unknown id and a widget without a frame both end up at end(), giving an empty rectangle.
    const auto frame = known ? m_frames.cards.find(*known) : m_frames.cards.end();
    return frame == m_frames.cards.end() ? QRectF() : frame->second;
}

QString WidgetBoard::titleOf(const QString &widget)
{
    const auto known = TodayWidgets::fromId(widget);
    return known ? QString::fromUtf8(TodayWidgets::title(*known)) : QString();
}

void WidgetBoard::reportFrame(const QString &widget, QRectF frame)
{
    const auto known = TodayWidgets::fromId(widget);
    if (!known)
        return;
    // A first report is announced even if the frame is empty; a repeat of the same frame stops
    // here.
    const auto [at, added] = m_frames.cards.try_emplace(*known, frame);
    if (!added && at->second == frame)
        return;
    at->second = frame;
    m_cards.frameChanged(*known);
    Q_EMIT framesChanged();
    // The offset depends on the slot's frame, so it changes when the slot moves under a resting
    // pointer.
    if (m_dragging == known)
        Q_EMIT dragMoved();
}

void WidgetBoard::reportColumn(int column, QRectF frame)
{
    m_frames.columns[column] = frame;
}

void WidgetBoard::drag(QPointF start, QPointF pointer)
{
    if (!m_dragging) {
        for (const auto &[widget, frame] : m_frames.cards) {
            if (frame.contains(start)) {
                // The grab is measured from the card's centre: a start at (30, 40) on a card
                // centred at (50, 50) gives (-20, -10). Grab and pointer are set before
                // setDragging, whose signals make readers ask for dragOffset.
                m_grab = start - frame.center();
                m_pointer = pointer;
                setDragging(widget);
                break;
            }
        }
        if (!m_dragging)
            return;
    }
    m_pointer = pointer;
    Q_EMIT dragMoved();
    const auto place =
        BoardRules::reorder(m_layout.columns(), m_layout.hidden(), m_layout.editing(), m_frames, *m_dragging, pointer);
    if (place)
        m_layout.move(*m_dragging, place->column, place->before);
}

void WidgetBoard::drop()
{
    setDragging(std::nullopt);
}

void WidgetBoard::toggle(const QString &widget)
{
    if (const auto known = TodayWidgets::fromId(widget))
        m_layout.toggle(*known);
}

void WidgetBoard::reset()
{
    m_layout.reset();
}

void WidgetBoard::refresh()
{
    const auto &columns = m_layout.columns();
    const auto &hidden = m_layout.hidden();
    const bool editing = m_layout.editing();
    // value() gives an empty column when the layout has fewer than two.
    m_left.update(BoardRules::shown(columns.value(0), hidden, editing), hidden);
    m_right.update(BoardRules::shown(columns.value(1), hidden, editing), hidden);
    // The frames are those of the cards on the board now, as each reported last.
    QList<TodayWidget> gone;
    for (const auto &[widget, frame] : m_frames.cards) {
        if (!m_left.widgets().contains(widget) && !m_right.widgets().contains(widget))
            gone.append(widget);
    }
    // Erasing inside the loop above would invalidate its iterator, so the widgets are collected
    // first. Each frame is gone before m_cards is told.
    for (TodayWidget widget : gone) {
        m_frames.cards.erase(widget);
        m_cards.frameChanged(widget);
    }
    if (!gone.isEmpty())
        Q_EMIT framesChanged();
    Q_EMIT layoutChanged();
}

void WidgetBoard::setDragging(std::optional<TodayWidget> widget)
{
    if (m_dragging == widget)
        return;
    m_dragging = widget;
    Q_EMIT draggingChanged();
    Q_EMIT dragMoved();
    Q_EMIT hoverEnabledChanged();
}

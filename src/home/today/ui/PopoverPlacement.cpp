#include "PopoverPlacement.h"

#include <QQuickWindow>

#include <algorithm>

PopoverPlacement::PopoverPlacement(QObject *parent)
    : QObject(parent)
{}

QPointF PopoverPlacement::place(const QRectF &face, const QSizeF &popover, const QRectF &bounds)
{
    const qreal below = bounds.bottom() - (face.bottom() + gap);
    const qreal above = (face.top() - gap) - bounds.top();
    const bool under = popover.height() <= below || (popover.height() > above && below >= above);
    qreal y = under ? face.bottom() + gap : face.top() - gap - popover.height();
    // Too tall for either side: its top stays in the window, where it starts.
    y = std::max(y, bounds.top());
    qreal x = face.center().x() - popover.width() / 2;
    x = std::max(std::min(x, bounds.right() - popover.width()), bounds.left());
    return {x, y};
}

void PopoverPlacement::setAnchor(QQuickItem *anchor)
{
    if (anchor == m_anchor)
        return;
    disconnect(m_windowOf);
    m_anchor = anchor;
    if (m_anchor)
        m_windowOf = connect(m_anchor, &QQuickItem::windowChanged, this, &PopoverPlacement::follow);
    Q_EMIT anchorChanged();
    follow();
}

void PopoverPlacement::setSize(const QSizeF &size)
{
    if (size == m_size)
        return;
    m_size = size;
    Q_EMIT sizeChanged();
    update();
}

void PopoverPlacement::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    follow();
}

void PopoverPlacement::follow()
{
    // Only an open popover follows its anchor; a closed one costs nothing per frame.
    QQuickWindow *window = m_active && m_anchor ? m_anchor->window() : nullptr;
    if (window != m_window) {
        disconnect(m_frames);
        m_window = window;
        // After the frame's layouts have settled and before it is drawn, so the popover moves in the same frame as
        // its anchor.
        if (m_window)
            m_frames = connect(m_window, &QQuickWindow::afterAnimating, this, &PopoverPlacement::update);
    }
    update();
}

void PopoverPlacement::update()
{
    if (!m_window || !m_anchor)
        return;
    const QRectF face = m_anchor->mapRectToScene(QRectF(0, 0, m_anchor->width(), m_anchor->height()));
    const QRectF bounds =
        QRectF(0, 0, m_window->width(), m_window->height()).adjusted(margin, margin, -margin, -margin);
    const QPointF placed = place(face, m_size, bounds);
    const QPointF position = m_anchor->mapFromScene(placed);
    const bool above = placed.y() + m_size.height() <= face.top();
    const qreal arrowX = face.center().x() - placed.x();
    if (position == m_position && above == m_above && arrowX == m_arrowX)
        return;
    m_position = position;
    m_above = above;
    m_arrowX = arrowX;
    Q_EMIT positionChanged();
}

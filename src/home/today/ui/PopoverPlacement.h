#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// Where a popover opened from an item on the page stands: under the item's face, or over it where it does not fit
// below, across the item's middle and inside the window, never over the face (a station's dot and its name). While
// active it follows the item through every frame the window draws, so a block above that grows or shrinks and moves
// the item keeps the popover beside it instead of pushing it over the face at the window's edge.
class PopoverPlacement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *anchor READ anchor WRITE setAnchor NOTIFY anchorChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // The popover's top left in the anchor's coordinates.
    Q_PROPERTY(QPointF position READ position NOTIFY positionChanged)
    // Whether it stands over the face, and where the face's middle is across it, for its arrow.
    Q_PROPERTY(bool above READ above NOTIFY positionChanged)
    Q_PROPERTY(qreal arrowX READ arrowX NOTIFY positionChanged)

public:
    // Between the face and the popover, room for the popover's arrow; and between the popover and the window's edges.
    static constexpr qreal gap = 12;
    static constexpr qreal margin = 8;

    explicit PopoverPlacement(QObject *parent = nullptr);

    // The popover's top left for a face and a popover size within the bounds, all in one coordinate system: below the
    // face where it fits, else above it where it fits, else on the side with more room; centred across the face and
    // moved inside the bounds.
    static QPointF place(const QRectF &face, const QSizeF &popover, const QRectF &bounds);

    QQuickItem *anchor() const { return m_anchor; }
    void setAnchor(QQuickItem *anchor);
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF &size);
    bool active() const { return m_active; }
    void setActive(bool active);
    QPointF position() const { return m_position; }
    bool above() const { return m_above; }
    qreal arrowX() const { return m_arrowX; }

Q_SIGNALS:
    void anchorChanged();
    void sizeChanged();
    void activeChanged();
    void positionChanged();

private:
    void follow();
    void update();

    QPointer<QQuickItem> m_anchor;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frames;
    QMetaObject::Connection m_windowOf;
    QSizeF m_size;
    bool m_active = false;
    QPointF m_position;
    bool m_above = false;
    qreal m_arrowX = 0;
};

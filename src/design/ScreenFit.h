#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class QScreen;
class QWindow;

// Keeps windows, panels and sheets inside the usable area of the screen. Rectangles are in Qt's
// global coordinates (origin top left, y down). Fitting is the same in either orientation; points
// that are measured from a screen's lower left corner are converted by fromBottomLeft() and nowhere
// else.
class ScreenFit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The home window's title, by which visible() finds the screen the user works on.
    static inline const QString homeTitle = QStringLiteral("Ostrelle OS");
    // The answer when the system reports no screen at all.
    static inline const QRectF noScreen = QRectF(0, 0, 1440, 875);

    // Clamps rect into frame: it keeps its place when inside, moves in to touch the frame's edge
    // when it sticks out, and shrinks to the frame in a dimension in which it is larger.
    Q_INVOKABLE static QRectF fit(const QRectF &rect, const QRectF &frame);

    // The available geometry of the screen of the first visible home window, else of the primary
    // screen, else of the first screen; noScreen when there is none.
    Q_INVOKABLE static QRectF visible();
    static QRectF visibleAmong(const QList<QWindow *> &windows, QScreen *primary, const QList<QScreen *> &screens);

    // Moves and shrinks the window's frame into its screen's available geometry; a window that
    // already fits is left untouched. Returns whether it was moved.
    static bool fitOnScreen(QWindow *window);

    // A point given from the lower left of a screen (y up), in Qt's global coordinates.
    static QPointF fromBottomLeft(const QPointF &point, const QRectF &screen);
    // A rectangle whose origin is its lower left corner, measured from the screen's lower left.
    static QRectF fromBottomLeft(const QRectF &rect, const QRectF &screen);

    // Content taller than maxHeight goes into a scroll view of height max(maxHeight, 0).
    Q_INVOKABLE static bool scrolls(qreal contentHeight, qreal maxHeight) { return contentHeight > maxHeight; }
    Q_INVOKABLE static qreal scrollHeight(qreal maxHeight) { return maxHeight < 0 ? 0 : maxHeight; }
};

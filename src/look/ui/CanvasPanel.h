#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRegion>

class CanvasView;
class DrawCanvas;
class QQmlEngine;
class QQuickItem;

// The draw-and-ask canvas's panel over other applications, following the canvas: while it is open, a frameless
// full-screen window over the canvas's screen, above the look's other panels but below the cursor halo, on every
// desktop and out of the taskbar, showing the canvas view. It takes the keyboard focus and every press and drag
// of the mouse (in points of the screen from its top-left corner) and hands them to the open drawing, under a
// crosshair cursor. With a compositing manager it dims the whole screen. Without one nothing can be see-through:
// the window is cut to the hint pill and the strokes, and holds the pointer while open so that presses and drags
// outside those pieces still reach the drawing. The canvas must outlive its panel. GUI thread only.
class CanvasPanel : public QObject
{
    Q_OBJECT

public:
    CanvasPanel(QQmlEngine &engine, DrawCanvas &canvas, QObject *parent = nullptr);
    ~CanvasPanel() override;

    bool composited() const { return m_composited; }
    // The open panel's window; null while the canvas is closed.
    QQuickWindow *window() const { return m_window; }
    // Without a compositor, the open panel holds the pointer.
    bool holdsPointer() const { return m_pointerHeld; }
    // A panel of a higher level (the cursor halo) that stays above the canvas whenever the canvas opens.
    void keepBelow(QWindow *higher);

    // Without a compositor, the part of the window a stroke's segment from `from` to `to` shows: the stroke's
    // width with a point to spare on each side, rounded at both ends.
    static QRegion segmentCut(QPointF from, QPointF to);
    // The hint pill's part: its rounded box.
    static QRegion pillCut(const QRectF &pill);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void open();
    void close();
    void cut();
    void holdPointer();

    QQmlEngine &m_engine;
    DrawCanvas &m_canvas;
    bool m_composited = false;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_root;
    QPointer<CanvasView> m_view;
    QList<QPointer<QWindow>> m_higher;
    // The strokes' part of the cut so far, and how many points of each stroke it holds: strokes only grow.
    QRegion m_strokeCut;
    QList<qsizetype> m_cutPoints;
    bool m_pointerHeld = false;
};

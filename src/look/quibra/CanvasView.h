#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>

// What the user drew on the open draw-and-ask canvas, and how the canvas view reacts to the mouse and the keys.
// Points are in the canvas's own coordinates: points of its screen from the top-left corner. GUI thread only.
class CanvasView : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList strokes READ strokeList NOTIFY strokesChanged)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(QColor gold READ gold CONSTANT)
    Q_PROPERTY(QColor dimColor READ dimColor CONSTANT)
    Q_PROPERTY(QColor pillColor READ pillColor CONSTANT)

public:
    using Strokes = QList<QList<QPointF>>;

    static constexpr double lineWidth = 5;
    static constexpr double glowRadius = 10;
    static constexpr double glowOpacity = 0.8;
    static constexpr double dimOpacity = 0.12;
    static constexpr double pillOpacity = 0.6;

    explicit CanvasView(QSizeF size, QObject *parent = nullptr);

    QSizeF size() const { return m_size; }
    Strokes strokes() const { return m_strokes; }
    // The strokes for painting: a list of lists of points; single points are left out, as they are not drawn.
    QVariantList strokeList() const;
    bool isDone() const { return m_done; }

    // A press starts a new stroke; a drag extends the last one (drags without a stroke are ignored).
    Q_INVOKABLE void mouseDown(QPointF point);
    Q_INVOKABLE void mouseDragged(QPointF point);
    // Escape cancels, Return hands the drawing over; other keys do nothing. True when the key was taken.
    Q_INVOKABLE bool keyDown(int key);
    // Ends the drawing with the strokes of more than one point; nothing after the first end.
    Q_INVOKABLE void handOver();

    // The hint shown at the top of the canvas, translated.
    static QString hint();
    // The strokes' colour and their glow's; what dims the screen under the canvas; the hint pill's fill.
    static QColor gold();
    static QColor dimColor();
    static QColor pillColor();

    // The hint pill for a measured text size on a view of the given width: centred, 36 points from the top.
    Q_INVOKABLE static QRectF hintPill(QSizeF text, double viewWidth);

Q_SIGNALS:
    void strokesChanged();
    // The drawing was handed over: its strokes of more than one point. Once, and never after cancelled.
    void handedOver(const CanvasView::Strokes &strokes);
    // Escape ended the drawing. Once, and never after handedOver.
    void cancelled();

private:
    QSizeF m_size;
    Strokes m_strokes;
    bool m_done = false;
};

/*
 * Collects the strokes of one drawing from mouse presses and drags, and ends it by Escape or by
 * handing it over. A press is kept as a single-point stroke so that a drag can extend it; painting
 * and handing over each leave out those still single. Both endings share m_done, so the first one
 * wins and a later one emits nothing.
 */
#include "CanvasView.h"

#include "Language.h"
#include "OverlayController.h"

CanvasView::CanvasView(QSizeF size, QObject *parent)
    : QObject(parent)
    , m_size(size)
{}

QVariantList CanvasView::strokeList() const
{
    QVariantList list;
    for (const QList<QPointF> &stroke : m_strokes) {
        if (stroke.size() < 2)
            continue;
        QVariantList points;
        points.reserve(stroke.size());
        for (const QPointF &point : stroke)
            points.append(point);
        // The QVariant wrapper keeps the stroke as one nested entry; appending the bare list would
        // splice its points into the outer one.
        list.append(QVariant(points));
    }
    return list;
}

void CanvasView::mouseDown(QPointF point)
{
    m_strokes.append({point});
    Q_EMIT strokesChanged();
}

void CanvasView::mouseDragged(QPointF point)
{
    if (m_strokes.isEmpty())
        return;
    m_strokes.last().append(point);
    Q_EMIT strokesChanged();
}

bool CanvasView::keyDown(int key)
{
    if (key == Qt::Key_Escape) {
        if (!m_done) {
            m_done = true;
            Q_EMIT cancelled();
        }
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        handOver();
        return true;
    }
    return false;
}

void CanvasView::handOver()
{
    if (m_done)
        return;
    m_done = true;
    Strokes drawn;
    for (const QList<QPointF> &stroke : std::as_const(m_strokes))
        if (stroke.size() > 1)
            drawn.append(stroke);
    Q_EMIT handedOver(drawn);
}

QString CanvasView::hint()
{
    return ::tr("Keep holding Ctrl+Alt+Space: draw around it and say what you want · let go to ask · Esc to cancel");
}

QColor CanvasView::gold()
{
    return OverlayController::gold();
}

QColor CanvasView::dimColor()
{
    return QColor::fromRgbF(0, 0, 0, float(dimOpacity));
}

QColor CanvasView::pillColor()
{
    return QColor::fromRgbF(0, 0, 0, float(pillOpacity));
}

// Adds 16 points at each side and 7 above and below: a 200 by 20 text on a view 1000 wide gives x
// 384, y 36, 232 by 34.
QRectF CanvasView::hintPill(QSizeF text, double viewWidth)
{
    return QRectF(viewWidth / 2 - text.width() / 2 - 16, 36, text.width() + 32, text.height() + 14);
}

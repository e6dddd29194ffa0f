#include "ScreenGrabber.h"

#include "Log.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Half-open in both directions, as a pointer on the edge between two screens belongs to one of them only.
bool containsPointer(const QRect &frame, QPointF pointer)
{
    return pointer.x() >= frame.left() && pointer.x() < frame.left() + frame.width() && pointer.y() >= frame.top() &&
           pointer.y() < frame.top() + frame.height();
}

QImage paintable(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::optional<QImage> markCursor(const QImage &image, QPointF at)
{
    QImage marked = paintable(image);
    QPainter painter;
    if (marked.isNull() || !painter.begin(&marked))
        return std::nullopt;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromRgbF(1.0f, 0.231f, 0.188f));
    painter.setPen(QPen(Qt::white, 2.0));
    painter.drawEllipse(QRectF(at.x() - 7.0, at.y() - 7.0, 14.0, 14.0));
    painter.end();
    return marked;
}

std::optional<QImage> markStrokes(const QImage &image, const QList<QList<QPointF>> &strokes)
{
    QImage marked = paintable(image);
    QPainter painter;
    if (marked.isNull() || !painter.begin(&marked))
        return std::nullopt;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgbF(0.83f, 0.69f, 0.22f), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const QList<QPointF> &stroke : strokes) {
        if (stroke.size() < 2)
            continue;
        QPainterPath path(stroke.first());
        for (qsizetype i = 1; i < stroke.size(); ++i)
            path.lineTo(stroke[i]);
        painter.drawPath(path);
    }
    painter.end();
    return marked;
}

CaptureResult failed(CaptureError::Kind kind)
{
    return CaptureResult{std::nullopt, CaptureError::of(kind)};
}

} // namespace

ScreenGrabber::ScreenGrabber(ScreenCapture &capture)
    : m_capture(capture)
{}

double ScreenGrabber::scaleFor(QSizeF frame)
{
    const double longer = std::max(frame.width(), frame.height());
    if (longer <= 0)
        return 1.0;
    return std::min(1.0, longestSide / longer);
}

QSize ScreenGrabber::pictureSize(QSizeF frame, double scale)
{
    return QSize(int(std::lround(frame.width() * scale)), int(std::lround(frame.height() * scale)));
}

QCoro::Task<CaptureResult> ScreenGrabber::captureUnderCursor(const std::optional<Drawing> &drawingAsked)
{
    // Copied before the first suspension: the caller's drawing may be gone when the task resumes (and by-value
    // coroutine parameters of shared types are destroyed twice by GCC 12).
    const std::optional<Drawing> drawing = drawingAsked;
    if (const std::optional<QString> reason = m_capture.unavailableReason())
        co_return CaptureResult{std::nullopt, CaptureError{CaptureError::Kind::unavailable, *reason}};

    const QPointF pointer = m_capture.pointer();

    std::optional<ScreenInfo> screen;
    if (drawing) {
        screen = drawing->screen;
    } else {
        for (const ScreenInfo &candidate : m_capture.screens()) {
            if (containsPointer(candidate.geometry, pointer)) {
                screen = candidate;
                break;
            }
        }
        if (!screen)
            screen = m_capture.primaryScreen();
    }
    if (!screen || screen->name.isEmpty())
        co_return failed(CaptureError::Kind::noScreen);

    const CaptureDisplays displays = co_await m_capture.displays();
    if (displays.refusal) {
        Log::write(QStringLiteral("SCShareableContent failed: ") + *displays.refusal);
        co_return failed(CaptureError::Kind::permission);
    }
    if (!displays.names.contains(screen->name))
        co_return failed(CaptureError::Kind::noDisplay);

    const QSizeF frame = screen->geometry.size();
    const double scale = scaleFor(frame);
    const CapturedImage captured = co_await m_capture.grab(*screen, pictureSize(frame, scale));
    if (captured.error)
        co_return CaptureResult{std::nullopt, CaptureError{CaptureError::Kind::platform, *captured.error}};
    Log::write(QStringLiteral("capture repaintWait=") + QString::number(captured.repaintWaitMs) +
               QStringLiteral(" read=") + QString::number(captured.readMs) + QStringLiteral(" scale=") +
               QString::number(captured.scaleMs));

    Shot shot;
    shot.image = captured.image;
    shot.screen = *screen;
    shot.scale = scale;
    if (drawing) {
        QList<QList<QPointF>> scaled;
        for (const QList<QPointF> &stroke : drawing->strokes) {
            QList<QPointF> points;
            for (const QPointF &point : stroke)
                points.append(point * scale);
            scaled.append(points);
        }
        if (std::optional<QImage> painted = markStrokes(shot.image, scaled))
            shot.image = *painted;
        const QRectF bounds = drawing->bounds();
        shot.cursorLocal = bounds.center();
        shot.marked = QRectF(bounds.x() * scale, bounds.y() * scale, bounds.width() * scale, bounds.height() * scale);
    } else {
        shot.cursorLocal = pointer - QPointF(screen->geometry.topLeft());
        if (std::optional<QImage> painted = markCursor(shot.image, shot.cursorLocal * scale))
            shot.image = *painted;
    }
    co_return CaptureResult{shot, std::nullopt};
}

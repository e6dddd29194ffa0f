/*
 * Takes one picture of a display and draws the look's mark on it. The coroutine settles the
 * pointer, then the screen, then asks which displays can be captured, and only then grabs the
 * pixels at a reduced size. One scale factor ties everything together: it sets the picture size
 * and converts strokes, bounds and cursor from screen points to picture pixels. Each failure ends
 * the task early with a CaptureError and no shot.
 */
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
    // Left plus width is used because QRect::right() is one less than that: on a frame from 0 with
    // width 1920, a pointer at 1919.5 is still inside, while 1920 belongs to the next screen.
    return pointer.x() >= frame.left() && pointer.x() < frame.left() + frame.width() && pointer.y() >= frame.top() &&
           pointer.y() < frame.top() + frame.height();
}

// Opaque RGB32 pixels read as premultiplied ARGB32 unchanged: the picture is only relabelled, not copied, when no
// one else holds it.
QImage paintable(QImage image)
{
    if (image.format() == QImage::Format_RGB32)
        image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Marks the picture in place; one that cannot be painted stays as it was.
void markCursor(QImage &marked, QPointF at)
{
    // Moving the picture in avoids a second reference to its pixels, which would force the
    // relabelling to copy them.
    marked = paintable(std::move(marked));
    QPainter painter;
    if (marked.isNull() || !painter.begin(&marked))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromRgbF(1.0f, 0.231f, 0.188f));
    painter.setPen(QPen(Qt::white, 2.0));
    // The centre is given in picture pixels, so the dot keeps its radius of 7 pixels whatever the
    // screen's scale.
    painter.drawEllipse(QRectF(at.x() - 7.0, at.y() - 7.0, 14.0, 14.0));
    painter.end();
}

// Expects strokes already scaled to picture pixels. A picture that is null or cannot be painted is
// left without a mark.
void markStrokes(QImage &marked, const QList<QList<QPointF>> &strokes)
{
    marked = paintable(std::move(marked));
    QPainter painter;
    if (marked.isNull() || !painter.begin(&marked))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgbF(0.83f, 0.69f, 0.22f), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const QList<QPointF> &stroke : strokes) {
        // A single point makes no line, and first() needs a stroke that is not empty.
        if (stroke.size() < 2)
            continue;
        QPainterPath path(stroke.first());
        for (qsizetype i = 1; i < stroke.size(); ++i)
            path.lineTo(stroke[i]);
        painter.drawPath(path);
    }
    painter.end();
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
    // An empty frame would otherwise divide by zero.
    if (longer <= 0)
        return 1.0;
    // A 2560 by 1440 frame gives 1568 / 2560 = 0.6125 and so a picture of 1568 by 882; a 1280 by
    // 800 frame stays at 1 and is not enlarged.
    return std::min(1.0, longestSide / longer);
}

QSize ScreenGrabber::pictureSize(QSizeF frame, double scale)
{
    return QSize(int(std::lround(frame.width() * scale)), int(std::lround(frame.height() * scale)));
}

void ScreenGrabber::warmUp()
{
    // Warming up is optional, so without capture or a named main screen it ends quietly;
    // captureUnderCursor makes its own checks and reports the error.
    if (m_capture.unavailableReason())
        return;
    const std::optional<ScreenInfo> screen = m_capture.primaryScreen();
    if (!screen || screen->name.isEmpty())
        return;
    m_capture.warmUp(*screen);
    // The first painting of a mark sets up what every later one uses.
    QImage sample(32, 32, QImage::Format_RGB32);
    sample.fill(Qt::white);
    markCursor(sample, QPointF(16, 16));
}

QCoro::Task<CaptureResult> ScreenGrabber::captureUnderCursor(const std::optional<Drawing> &drawingAsked,
                                                             const Placed &placedAsked)
{
    // Copied before the first suspension: the caller's drawing may be gone when the task resumes (and by-value
    // coroutine parameters of shared types are destroyed twice by GCC 12).
    const std::optional<Drawing> drawing = drawingAsked;
    const Placed placed = placedAsked;
    if (const std::optional<QString> reason = m_capture.unavailableReason())
        co_return CaptureResult{std::nullopt, CaptureError{CaptureError::Kind::unavailable, *reason}};

    // Read before the first suspension, so the mark shows where the pointer was when the look
    // began, even if it moves during the capture.
    const QPointF pointer = m_capture.pointer();

    std::optional<ScreenInfo> screen;
    if (drawing) {
        screen = drawing->screen;
    } else {
        // A pointer that lies in no screen's frame, such as in a gap between monitors, falls back
        // to the primary screen.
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
    // The chosen screen must be among the capturable displays by name; otherwise the task ends
    // before any grab.
    if (!displays.names.contains(screen->name))
        co_return failed(CaptureError::Kind::noDisplay);

    const QSizeF frame = screen->geometry.size();
    const double scale = scaleFor(frame);
    Shot shot;
    shot.screen = *screen;
    shot.scale = scale;
    QList<QList<QPointF>> scaledStrokes;
    if (drawing) {
        // The strokes are scaled one by one here and kept aside until the picture exists, since
        // markStrokes paints in its pixels.
        for (const QList<QPointF> &stroke : drawing->strokes) {
            QList<QPointF> points;
            for (const QPointF &point : stroke)
                points.append(point * scale);
            scaledStrokes.append(points);
        }
        const QRectF bounds = drawing->bounds();
        // With a drawing, the centre of its bounds stands in for the pointer. It stays in screen
        // points, while the marked box is stored in picture pixels.
        shot.cursorLocal = bounds.center();
        shot.marked = QRectF(bounds.x() * scale, bounds.y() * scale, bounds.width() * scale, bounds.height() * scale);
    } else {
        // The pointer counts from the desktop's origin: at (2000, 300) on a screen that starts at
        // (1920, 0) it becomes (80, 300).
        shot.cursorLocal = pointer - QPointF(screen->geometry.topLeft());
    }

    // A call that arrives once the capture is over goes nowhere: the caller has moved on by then.
    const auto capturing = std::make_shared<bool>(true);
    ScreenCapture::PixelsRead pixelsRead;
    if (placed) {
        // The lambda owns copies of the callback and the shot, whose image is still null here, and
        // shares the flag, so it stays valid even if it is called after this coroutine has ended.
        pixelsRead = [placed, shot, capturing] {
            if (*capturing)
                placed(shot);
        };
    }
    CapturedImage captured = co_await m_capture.grab(*screen, pictureSize(frame, scale), pixelsRead);
    *capturing = false;
    if (captured.error)
        co_return CaptureResult{std::nullopt, CaptureError{CaptureError::Kind::platform, *captured.error}};
    Log::write(QStringLiteral("capture repaintWait=") + QString::number(captured.repaintWaitMs) +
               QStringLiteral(" read=") + QString::number(captured.readMs) + QStringLiteral(" scale=") +
               QString::number(captured.scaleMs));

    shot.image = std::move(captured.image);
    // The mark goes on after the grab, in picture pixels; cursorLocal itself stays in points for
    // the caller.
    if (drawing)
        markStrokes(shot.image, scaledStrokes);
    else
        markCursor(shot.image, shot.cursorLocal * scale);
    co_return CaptureResult{shot, std::nullopt};
}

#pragma once

#include "CaptureResult.h"
#include "Drawing.h"
#include "ScreenCapture.h"

#include <QCoroTask>
#include <QSizeF>

#include <functional>
#include <optional>

// Takes the one picture of a screen look: the whole display under the pointer (or under the user's drawing),
// without our own windows and the system pointer, its long side at most 1568 pixels, the pointer's place marked with
// a red dot or the drawing painted in gold.
class ScreenGrabber
{
public:
    static constexpr double longestSide = 1568.0;

    // Hears the shot's place (everything but its picture) once the screen's pixels are in, while the picture is
    // still being finished.
    using Placed = std::function<void(const Shot &)>;

    explicit ScreenGrabber(ScreenCapture &capture);

    // placed, when given, is called at most once, on this thread, before the capture ends, and only when the
    // capture got the screen's pixels; from then on a window of ours may show without being in the picture.
    QCoro::Task<CaptureResult> captureUnderCursor(const std::optional<Drawing> &drawing = std::nullopt,
                                                  const Placed &placed = {});
    // Has the capture prepare the main screen's picture in the background, so the first look does not pay for it.
    void warmUp();

    // Picture pixels per point for a screen frame in points: 1568 over its longer side, never above 1.
    static double scaleFor(QSizeF frame);
    // The picture size for a frame at that scale, each side rounded half away from zero.
    static QSize pictureSize(QSizeF frame, double scale);

private:
    ScreenCapture &m_capture;
};

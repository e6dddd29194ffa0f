#pragma once

#include "CaptureResult.h"
#include "Drawing.h"
#include "ScreenCapture.h"

#include <QCoroTask>
#include <QSizeF>

#include <optional>

// Takes the one picture of a screen look: the whole display under the pointer (or under the user's drawing),
// without our own windows and the system pointer, its long side at most 1568 pixels, the pointer's place marked with
// a red dot or the drawing painted in gold.
class ScreenGrabber
{
public:
    static constexpr double longestSide = 1568.0;

    explicit ScreenGrabber(ScreenCapture &capture);

    QCoro::Task<CaptureResult> captureUnderCursor(const std::optional<Drawing> &drawing = std::nullopt);
    // Has the capture prepare the main screen's picture in the background, so the first look does not pay for it.
    void warmUp();

    // Picture pixels per point for a screen frame in points: 1568 over its longer side, never above 1.
    static double scaleFor(QSizeF frame);
    // The picture size for a frame at that scale, each side rounded half away from zero.
    static QSize pictureSize(QSizeF frame, double scale);

private:
    ScreenCapture &m_capture;
};

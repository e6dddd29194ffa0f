#pragma once

#include "ScreenInfo.h"

#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>

// What the window system offers for capture: the displays it will let us read, or why it refuses.
struct CaptureDisplays
{
    QStringList names;
    std::optional<QString> refusal;
};

// One grabbed picture of a display, or the window system's own description of why it failed.
struct CapturedImage
{
    QImage image;
    std::optional<QString> error;
    // Where the grab's time went, in milliseconds, for the log: waiting for other windows to repaint what ours
    // covered, reading the pixels, resampling them. Left at 0 where a realisation does not tell.
    qint64 repaintWaitMs = 0;
    qint64 readMs = 0;
    qint64 scaleMs = 0;
};

// The window system's screens, pointer and pictures. The realisation decides how our own windows are kept out of
// the picture; the rules of a look's capture live with its caller.
class ScreenCapture
{
public:
    virtual ~ScreenCapture() = default;

    // A user-facing text when capture cannot work in this session at all (Wayland); none when it can.
    virtual std::optional<QString> unavailableReason() const = 0;
    // Every attached screen, in the window system's order.
    virtual QList<ScreenInfo> screens() const = 0;
    // The main screen; none when there is no screen at all.
    virtual std::optional<ScreenInfo> primaryScreen() const = 0;
    // The pointer in global points, origin at the top left of the desktop.
    virtual QPointF pointer() const = 0;
    // The displays that may be captured right now.
    virtual QCoro::Task<CaptureDisplays> displays() = 0;
    // Called on the application's main thread once a grab's pixels are read and our own windows are back as they
    // were, while the picture is still being resampled: from then on a window of ours may show without being in it.
    using PixelsRead = std::function<void()>;

    // The whole named display without our own windows and without the pointer, resampled to size. pixelsRead, when
    // given, is called before the picture is ready, and only for a grab that read its pixels.
    virtual QCoro::Task<CapturedImage> grab(const ScreenInfo &screen, QSize size,
                                            const PixelsRead &pixelsRead = {}) = 0;
    // Prepares what the first grab of the screen would otherwise pay for (connections, buffers, threads) without
    // blocking the caller; nothing by default.
    virtual void warmUp(const ScreenInfo &screen) { Q_UNUSED(screen); }
};

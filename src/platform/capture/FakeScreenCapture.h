#pragma once

#include "ScreenCapture.h"

// A window system for tests: fixed screens and pointer; grabs give the source picture resampled to the asked size.
class FakeScreenCapture : public ScreenCapture
{
public:
    QList<ScreenInfo> screenList;
    std::optional<ScreenInfo> primary;
    QPointF pointerAt;
    QImage source;
    std::optional<QString> unavailable;
    // When set, displays() refuses with this text.
    std::optional<QString> refusal;
    // When set, only these displays may be captured; otherwise every screen's name.
    std::optional<QStringList> shareable;
    // When set, grab() fails with this text.
    std::optional<QString> grabError;
    // The sizes grab() was asked for, in order.
    QList<QSize> grabSizes;
    QList<ScreenInfo> grabbedScreens;

    std::optional<QString> unavailableReason() const override { return unavailable; }
    QList<ScreenInfo> screens() const override { return screenList; }
    std::optional<ScreenInfo> primaryScreen() const override { return primary; }
    QPointF pointer() const override { return pointerAt; }

    QCoro::Task<CaptureDisplays> displays() override
    {
        CaptureDisplays result;
        result.refusal = refusal;
        if (shareable) {
            result.names = *shareable;
        } else {
            for (const ScreenInfo &screen : screenList)
                result.names.append(screen.name);
        }
        co_return result;
    }

    QCoro::Task<CapturedImage> grab(const ScreenInfo &screen, QSize size, const PixelsRead &pixelsRead = {}) override
    {
        grabSizes.append(size);
        grabbedScreens.append(screen);
        if (grabError)
            co_return CapturedImage{QImage(), grabError};
        if (pixelsRead)
            pixelsRead();
        co_return CapturedImage{
            source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32),
            std::nullopt};
    }
};

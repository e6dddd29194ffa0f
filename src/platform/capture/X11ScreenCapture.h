#pragma once

#include "ScreenCapture.h"

#include <QProcessEnvironment>
#include <QWindow>

#include <functional>
#include <memory>

// Capture on an X11 session. Screens and the pointer come from Qt (points); pictures come from the root window
// through a connection of our own on a worker thread, in device pixels, resampled to the asked size.
//
// Our own windows are kept out by giving each of their top-level X windows (the window manager's frame for a
// managed window) an empty bounding shape for the moment of the grab, then restoring its shape. Unlike unmapping,
// this never involves the window manager: no focus change, no re-placement, nothing in the taskbar flickers.
//
// The connection and the shared memory the pixels arrive in are opened by the first grab (or by warmUp()) and kept
// for later ones; grabs take turns on them.
class X11ScreenCapture : public ScreenCapture
{
public:
    using WindowList = std::function<QList<WId>()>;

    // ownWindows gives the windows to keep out of the picture; by default every visible top-level window of this
    // process, as the capture must never show the application's own panels.
    explicit X11ScreenCapture(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                              WindowList ownWindows = {});

    static QList<WId> visibleTopLevelWindows();

    std::optional<QString> unavailableReason() const override;
    QList<ScreenInfo> screens() const override;
    std::optional<ScreenInfo> primaryScreen() const override;
    QPointF pointer() const override;
    QCoro::Task<CaptureDisplays> displays() override;
    QCoro::Task<CapturedImage> grab(const ScreenInfo &screen, QSize size, const PixelsRead &pixelsRead = {}) override;
    // Opens the connection and the shared memory for the screen on a worker thread.
    void warmUp(const ScreenInfo &screen) override;

    // The X connection and shared memory kept between grabs; shared with the worker running a grab, so a grab that
    // ends after this object is gone still has them.
    struct Session;

private:
    QByteArray display() const;
    static QRect nativeFrame(const ScreenInfo &screen);

    QProcessEnvironment m_environment;
    WindowList m_ownWindows;
    std::shared_ptr<Session> m_session;
};

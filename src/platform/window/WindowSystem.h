#pragma once

#include "RunningApp.h"

#include <QList>
#include <QObject>

#include <optional>

// The desktop's windows as apps: which app is in front, which apps run, and hiding an app. activated()
// fires each time another app's window becomes the active one.
class WindowSystem : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // False where windows of other apps cannot be seen or hidden (a Wayland session, no display).
    virtual bool isAvailable() const = 0;
    // The app of the active window; none when no window is active.
    virtual std::optional<RunningApp> frontmost() = 0;
    // Every app with a window, once each.
    virtual QList<RunningApp> runningApps() = 0;
    // Minimises every top-level window of the app. Never terminates it.
    virtual void hide(const QString &appID) = 0;

Q_SIGNALS:
    void activated(const RunningApp &app);
};

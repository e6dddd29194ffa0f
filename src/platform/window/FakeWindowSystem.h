#pragma once

#include "WindowSystem.h"

#include <QStringList>

// A desktop set by the test: the running apps, the one in front, and the apps it was asked to hide.
class FakeWindowSystem : public WindowSystem
{
    Q_OBJECT

public:
    using WindowSystem::WindowSystem;

    bool isAvailable() const override { return available; }
    std::optional<RunningApp> frontmost() override { return front; }
    QList<RunningApp> runningApps() override { return running; }
    void hide(const QString &appID) override { hidden.append(appID); }

    // Puts the app in front and announces it, as a window manager does.
    void activate(const RunningApp &app)
    {
        front = app;
        Q_EMIT activated(app);
    }

    bool available = true;
    std::optional<RunningApp> front;
    QList<RunningApp> running;
    QStringList hidden;
};

#pragma once

#include "DesktopEntries.h"
#include "WindowSystem.h"

#include <QByteArray>
#include <QHash>
#include <QProcessEnvironment>

#include <memory>

class QSocketNotifier;

// The windows of an X11 display through EWMH: the active window from _NET_ACTIVE_WINDOW (watched on the
// root window, so an activation is seen at once), the windows from _NET_CLIENT_LIST, and each window's
// app from its WM_CLASS and the program behind _NET_WM_PID, matched to the desktop entries. Hiding
// iconifies the app's top-level windows through the window manager. Our own windows carry ownAppID.
class X11WindowSystem : public WindowSystem
{
    Q_OBJECT

public:
    // Connects to the display (DISPLAY when empty); isAvailable() is false when that fails.
    X11WindowSystem(QString ownAppID, QStringList entryFolders, const QByteArray &display = {},
                    QObject *parent = nullptr);
    ~X11WindowSystem() override;

    // The window system this session offers: X11 here; an unavailable one under Wayland or without a
    // display (an X11 client there sees only the other X11 clients).
    static std::unique_ptr<WindowSystem>
    forSession(QString ownAppID, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    bool isAvailable() const override;
    std::optional<RunningApp> frontmost() override;
    QList<RunningApp> runningApps() override;
    void hide(const QString &appID) override;

    // The app a window belongs to.
    RunningApp appOf(quint32 window);

private:
    void readEvents();
    void readQueuedEventsLater();
    void announceActive();
    QList<quint32> clientWindows();

    struct Private;
    std::unique_ptr<Private> d;
};

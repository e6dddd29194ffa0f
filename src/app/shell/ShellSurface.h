#pragma once

#include "ActivationPolicy.h"
#include "MenuEntry.h"

#include <QList>
#include <QUrl>

#include <memory>

class AppModel;
class HomeWindowControl;

// The desktop side of the shell: menus, the tray icon, the activation policy and the home window. The
// delegate decides; this draws. Tests put a recording fake in its place.
class ShellSurface
{
public:
    virtual ~ShellSurface() = default;

    // The default appearance of the app's windows: dark.
    virtual void setDarkAppearance() = 0;
    virtual void buildMainMenu() = 0;
    // The tray icon: the monochrome eye, described as "Ostrelle OS", no title.
    virtual void createStatusItem() = 0;
    virtual void setStatusMenu(const QList<MenuEntry> &entries) = 0;
    virtual void setActivationPolicy(ActivationPolicy policy) = 0;
    virtual std::unique_ptr<HomeWindowControl> createHome(AppModel &model) = 0;
    // Hides the app's windows (the look from the home window captures what lies beneath).
    virtual void hideApplication() = 0;
    // The version alert.
    virtual void showAbout() = 0;
    // The home window's own commands; nothing happens while it does not exist.
    virtual void closeWindow() = 0;
    virtual void minimizeWindow() = 0;
    // The editing command goes to the home window's focused item, as the responder chain would.
    virtual void edit(EditAction action) = 0;
    virtual void beep() = 0;
    virtual void openUrl(const QUrl &url) = 0;
    // Ends the event loop; the quit decision and the last saves have run.
    virtual void exit() = 0;
};

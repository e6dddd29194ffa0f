#pragma once

#include "ShellSurface.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class AlertPresenter;
class AppDelegate;
class MainMenuModel;
class QMenu;
class QQuickWindow;
class QSystemTrayIcon;
class QWindow;

// The shell on the Linux desktop: the tray icon with its menu (where a tray host runs), the home window's
// menu bar, and the activation policy. Menu choices go to the delegate.
class DesktopShell : public QObject, public ShellSurface
{
    Q_OBJECT

public:
    using HomeFactory = std::function<std::unique_ptr<HomeWindowControl>(AppModel &)>;

    DesktopShell(MainMenuModel &menu, AlertPresenter &alerts, HomeFactory homeFactory, QObject *parent = nullptr);
    ~DesktopShell() override;

    void setDelegate(AppDelegate *delegate) { m_delegate = delegate; }
    ActivationPolicy policy() const { return m_policy; }
    bool hasTray() const;

    void setDarkAppearance() override;
    void buildMainMenu() override;
    void createStatusItem() override;
    void setStatusMenu(const QList<MenuEntry> &entries) override;
    void setActivationPolicy(ActivationPolicy policy) override;
    std::unique_ptr<HomeWindowControl> createHome(AppModel &model) override;
    void hideApplication() override;
    void showAbout() override;
    void closeWindow() override;
    void minimizeWindow() override;
    void edit(EditAction action) override;
    void beep() override;
    void openUrl(const QUrl &url) override;
    void exit() override;

    // Carries out the editing command on the window's focused item, if it has one.
    static void editFocused(QQuickWindow *window, EditAction action);

private:
    void fill(QMenu *menu, const QList<MenuEntry> &entries);

    MainMenuModel &m_menu;
    AlertPresenter &m_alerts;
    HomeFactory m_homeFactory;
    AppDelegate *m_delegate = nullptr;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    std::unique_ptr<QMenu> m_trayMenu;
    ActivationPolicy m_policy = ActivationPolicy::Regular;
};

#pragma once

#include <QObject>

#include <memory>

class LiveIsland;
class QMenu;
class QQmlEngine;
class QQuickView;
class QSystemTrayIcon;

// The live island's two forms on the desktop: the pill, a frameless window that never takes the focus, stays
// on top on every desktop and out of the taskbar, placed where the island says; and the tray icon whose menu
// lists the activities. Both follow the island's state.
class IslandWindow : public QObject
{
    Q_OBJECT

public:
    IslandWindow(LiveIsland &island, QQmlEngine &engine, QObject *parent = nullptr);
    ~IslandWindow() override;

    QQuickView *pill() const { return m_pill.get(); }
    QSystemTrayIcon *tray() const { return m_tray.get(); }
    QMenu *menu() const { return m_menu.get(); }

private:
    void ensurePill();
    void syncPill();
    void syncTray();
    void fillMenu();

    LiveIsland &m_island;
    QQmlEngine &m_engine;
    std::unique_ptr<QQuickView> m_pill;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_tray;
};

#pragma once

#include "GoToPalette.h"
#include "HomeOverlays.h"
#include "HomeWindowControl.h"
#include "Navigation.h"
#include "PageViews.h"
#include "RootModel.h"
#include "ShellGoToActions.h"
#include "SidebarStatus.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QVariantMap>

#include <functional>
#include <optional>

class AppModel;
class Celebrations;
class CompanionHeader;
class EssenceLedger;
class Defaults;
class HomeEvents;
class MainMenuModel;
class QQmlEngine;

class RankPresenter;
class SidebarDay;
class StatFacts;
class StatTalk;
class StatPresenter;
class SystemAppearance;

// The home window: made on first show from HomeWindow.qml, its frame kept under "VellmoraQuibraHome",
// its appearance following the model's setting (and the desktop's while that is "system"), and an
// immersive mode that covers the whole screen.
class HomeWindowController : public QObject, public HomeWindowControl
{
    Q_OBJECT

public:
    struct Parts
    {
        QQmlEngine &engine;
        AppModel &model;
        Defaults &defaults;
        SystemAppearance &system;
        HomeEvents &events;
        StatPresenter &stats;
        RankPresenter &ranks;
        MainMenuModel &menu;
        PageViews &pages; // the views of the pages subsystems draw
        SidebarDay &day;  // what the sidebars show of the day
        Celebrations &celebrations;
        CompanionHeader &companion; // the companion card's header
        EssenceLedger &essence;     // its total goes to the celebrations while they are shown
        const StatFacts &statFacts; // what a stat's talk button hands over
        StatTalk &statTalk;         // where it goes
    };

    static inline const QString frameKey = QStringLiteral("VellmoraQuibraHome");

    explicit HomeWindowController(Parts parts, QObject *parent = nullptr);
    ~HomeWindowController() override;

    void show() override;
    void toggleImmersive() override;

    QQuickWindow *window() const { return m_window; }
    bool isImmersive() const { return m_restore.has_value(); }
    // The view's address, and the stores and models it is built with.
    static QUrl viewUrl();
    QVariantMap viewProperties();

Q_SIGNALS:
    // The user closed the window (its frame is saved by then).
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void create();
    void applyAppearance();
    void saveFrame();
    void closing();
    QRect visibleScreen() const;

    Parts m_parts;
    Navigation m_navigation;
    ShellGoToActions m_goToActions;
    GoToPalette m_palette;
    RootModel m_root;
    HomeOverlays m_overlays;
    SidebarStatus m_status; // the sidebars' status line
    QPointer<QQuickWindow> m_window;
    struct Restore
    {
        QRect frame;
        Qt::WindowFlags flags;
    };
    std::optional<Restore> m_restore;
};

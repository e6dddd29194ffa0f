#pragma once

#include "DesktopEntries.h"
#include "ScreenAccessPlacement.h"
#include "ScreenAccessState.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class AppModel;
class Clock;
class QQmlEngine;
class QQuickView;
class Timer;
class WindowList;

Q_MOC_INCLUDE("ScreenAccessState.h")

// The screen-access guide's floating panel: 420 wide, frameless, never taking the keyboard, above other windows and
// on every desktop. Each showing resets the guide, places the panel beside the desktop's settings window (or at the
// bottom of the screen) and follows it every 0.4 s until the panel closes. Access that is on tells the model, also on
// the very first showing. Made once by the composition root; the panel is made on the first showing and kept.
class ScreenAccessGuide : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    Q_PROPERTY(ScreenAccessState *state READ state CONSTANT)
    // The app's desktop entry, which the panel's tile hands to a drop as its file address; empty without one.
    Q_PROPERTY(QUrl desktopFile READ desktopFile CONSTANT)

public:
    static constexpr int followMs = 400;

    struct Services
    {
        QQmlEngine &engine;
        ScreenAccessState &state;
        const WindowList &windows;
        Clock &clock;
        // The processes of the desktop's settings program.
        std::function<QSet<qint64>()> settingsPids;
        // The screens, the reference one first; none without a screen.
        std::function<QList<ScreenAccessPlacement::Screen>()> screens;
        // Quits and starts the app again.
        std::function<void()> relaunch;
        QUrl desktopFile;
    };

    explicit ScreenAccessGuide(Services services, QObject *parent = nullptr);
    ~ScreenAccessGuide() override;

    ScreenAccessState *state() const { return &m_services.state; }
    QUrl desktopFile() const { return m_services.desktopFile; }

    void show(AppModel &model, std::optional<ScreenAccessState::Stage> preview = std::nullopt);
    // Hides the panel and stops following; the panel is kept for the next showing.
    Q_INVOKABLE void close();
    Q_INVOKABLE void relaunch();
    // Moves the panel beside the settings window when it is more than a point off.
    void place();
    QQuickView *panel() const { return m_panel.get(); }

    // The programs of the desktop's settings (GNOME's or KDE's) that its desktop entries start.
    static QStringList settingsPrograms(const QList<DesktopEntry> &entries);
    // The processes, from /proc, whose program is one of these.
    static QSet<qint64> processesOf(const QStringList &programs);
    // The screens as placing needs them, the primary one first.
    static QList<ScreenAccessPlacement::Screen> desktopScreens();

private:
    Services m_services;
    QPointer<AppModel> m_model;
    std::unique_ptr<QQuickView> m_panel;
    std::unique_ptr<Timer> m_follow;
};

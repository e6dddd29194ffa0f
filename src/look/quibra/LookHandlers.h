#pragma once

#include "Drawing.h"
#include "LookGesture.h"
#include "LookRun.h"
#include "LookServices.h"
#include "QuibraTurn.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class AppModel;
class Clock;
class CursorHalo;
class DrawCanvas;
class GlobalKeys;
class OverlayController;
class QNetworkAccessManager;
class SpeechOutput;

// The screen look as the delegate's hotKeyDown(), hotKeyUp(), askFromHome() and runQuibra() reach it: the look key's
// gesture (tap, hold and Escape) over the look's run. GUI thread only.
class LookHandlers : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        Clock &clock;
        OverlayController &overlay;
        DrawCanvas &canvas;
        CursorHalo &halo;
        AppModel &model;
        GlobalKeys &keys;
        QNetworkAccessManager &network;
        QUrl server;
        LookServices outside;
        SpeechOutput &speech;
        std::function<void()> startRudizOv;
        std::function<void()> hideApplication;
    };

    static constexpr int askFromHomeDelayMs = LookRun::askFromHomeDelayMs;

    static const QString firstQuibraQuestion;

    explicit LookHandlers(Services services, QObject *parent = nullptr);

    void hotKeyDown() { m_gesture.hotKeyDown(); }
    void hotKeyUp() { m_gesture.hotKeyUp(); }
    // Starts a look, or closes everything when something of a look is active.
    void runQuibra(std::optional<QString> preset = std::nullopt, std::optional<Drawing> drawing = std::nullopt)
    {
        m_run.runQuibra(std::move(preset), std::move(drawing));
    }
    // Hides the application and runs a look 0.4 s later.
    void askFromHome() { m_run.askFromHome(); }

    // The newest turns, at most three, oldest first; reading drops turns older than 300 s.
    QList<QuibraTurn> recentQuibras() { return m_run.recentQuibras(); }

    // A look is in progress: blocking announcements wait meanwhile.
    bool lookInProgress() const { return m_run.lookInProgress(); }
    bool hotKeyHeld() const { return m_gesture.hotKeyHeld(); }
    bool escapeArmed() const { return m_gesture.escapeArmed(); }
    bool holding() const { return m_gesture.holding(); }

private:
    LookRun m_run;
    LookGesture m_gesture;
};

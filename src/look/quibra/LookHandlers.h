#pragma once

#include "Drawing.h"
#include "LookServices.h"
#include "QuibraTurn.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class AppModel;
class Clock;
class CursorHalo;
class DrawCanvas;
class GlobalKeys;
class HotKey;
class Listener;
class OverlayController;
class SpeechOutput;
class QNetworkAccessManager;
class Timer;

// The conductor of a screen look, behind the delegate's hotKeyDown(), hotKeyUp(), askFromHome() and
// runQuibra(): it tells a tap of the look key (the ask box) from a hold (drawing and dictation), runs each look
// as one task on the GUI thread, owns Escape while a look is active, warms the server and keeps the short thread
// of recent turns. Every look carries a generation number, so a look that ends after a newer one started never
// touches the newer one's state. GUI thread only.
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

    static constexpr int holdDecisionMs = 350;
    static constexpr int warmUpGapMs = 60'000;
    static constexpr int warmUpTimeoutMs = 5'000;
    static constexpr int escapeWatchMs = 500;
    static constexpr int askFromHomeDelayMs = 400;
    static constexpr int turnLifetimeMs = 300'000;
    static constexpr int turnsSent = 3;
    static constexpr double dismissAfterSpeech = 6;
    static constexpr double dismissWithoutVoice = 14;
    static constexpr double errorDismissal = 6;
    static constexpr QPointF unknownCursor{80, 80};

    static const QString firstQuibraQuestion;

    explicit LookHandlers(Services services, QObject *parent = nullptr);
    ~LookHandlers() override;

    void hotKeyDown();
    void hotKeyUp();
    // Starts a look, or closes everything when something of a look is active.
    void runQuibra(std::optional<QString> preset = std::nullopt, std::optional<Drawing> drawing = std::nullopt);
    // Hides the application and runs a look 0.4 s later.
    void askFromHome();

    // The newest turns, at most three, oldest first; reading drops turns older than 300 s.
    QList<QuibraTurn> recentQuibras();

    // A look is in progress: blocking announcements wait meanwhile.
    bool lookInProgress() const { return m_task.has_value(); }
    bool hotKeyHeld() const { return m_hotKeyHeld; }
    bool escapeArmed() const { return m_escapeKey != nullptr; }
    bool holding() const { return m_held.has_value(); }

private:
    // The running look: its generation and how to cancel it.
    struct Running
    {
        quint64 generation = 0;
        std::stop_source stop;
    };
    struct Look
    {
        quint64 generation = 0;
        std::stop_token stop;
        std::optional<QString> preset;
        std::optional<Drawing> drawing;
        QString who;
        std::optional<QString> figure;
    };
    struct Failure
    {
        QString description;
        bool cancellation = false;
        bool permission = false;
        std::optional<QPointF> cursor;
    };

    QCoro::Task<> look(Look look);
    QCoro::Task<> holdPath(quint64 held, QPointer<Listener> listener, QDateTime started);
    void heldTranscript(quint64 held, std::optional<Drawing> drawing, QDateTime started, const QString &transcript);
    void startDrawing();
    void failed(quint64 generation, const std::stop_token &stop, const Failure &failure);
    bool isCurrent(quint64 generation) const { return m_task && m_task->generation == generation; }
    void endLook(quint64 generation);
    void warmServer();
    void armEscape();
    void disarmEscapeIfIdle();
    void closeQuibra();
    // Words about the front window prime the look's dictation.
    void primeDictation();
    void stopSpeaking();
    void dropHeldListener(bool stop);
    bool isHeld(quint64 held) const { return m_held && *m_held == held; }

    Services m_s;

    // The look's own state.
    std::optional<Running> m_task;
    std::unique_ptr<Timer> m_holdTimer;
    bool m_hotKeyHeld = false;
    std::unique_ptr<Listener> m_heldListener;
    std::optional<quint64> m_held; // the hold whose dictation runs; set with m_heldListener (which may be empty)
    std::unique_ptr<HotKey> m_escapeKey;
    std::unique_ptr<Timer> m_escapeWatch;
    QDateTime m_warmedAt;  // invalid: the distant past
    QDateTime m_pressedAt; // the look key's last press that may become a tap; invalid once a look took it
    QList<QPair<QuibraTurn, QDateTime>> m_quibraThread;

    quint64 m_generation = 0;
    quint64 m_holds = 0;
};

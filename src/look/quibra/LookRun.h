#pragma once

#include "Drawing.h"
#include "LookControl.h"
#include "LookServices.h"
#include "QuibraTurn.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <stop_token>

class AppModel;
class Clock;
class CursorHalo;
class OverlayController;
class QNetworkAccessManager;
class SpeechOutput;

// The screen look's run: each look is one task on the GUI thread, from the picture under the pointer through the ask
// box and the server's answer to the bubble, the glide and the spoken reply. It warms the server and keeps the short
// thread of recent turns. Every look carries a generation number, so a look that ends after a newer one started
// never touches the newer one's state. GUI thread only.
class LookRun : public QObject, public LookControl
{
    Q_OBJECT

public:
    struct Services
    {
        Clock &clock;
        OverlayController &overlay;
        CursorHalo &halo;
        AppModel &model;
        QNetworkAccessManager &network;
        QUrl server;
        LookServices outside;
        SpeechOutput &speech;
        std::function<void()> startRudizOv;
        std::function<void()> hideApplication;
    };

    static constexpr int warmUpGapMs = 60'000;
    static constexpr int warmUpTimeoutMs = 5'000;
    static constexpr int askFromHomeDelayMs = 400;
    static constexpr int turnLifetimeMs = 300'000;
    static constexpr int turnsSent = 3;
    static constexpr double dismissAfterSpeech = 6;
    static constexpr double dismissWithoutVoice = 14;
    static constexpr double errorDismissal = 6;
    static constexpr QPointF unknownCursor{80, 80};

    explicit LookRun(Services services, QObject *parent = nullptr);
    ~LookRun() override;

    // Starts a look, or closes everything when something of a look is active.
    void runQuibra(std::optional<QString> preset = std::nullopt,
                   std::optional<Drawing> drawing = std::nullopt) override;
    // Hides the application and runs a look 0.4 s later.
    void askFromHome();
    bool lookInProgress() const override { return m_task.has_value(); }
    void keyWentDown() override;
    void cancelLook() override;

    // The newest turns, at most three, oldest first; reading drops turns older than 300 s.
    QList<QuibraTurn> recentQuibras();

Q_SIGNALS:
    // A look is starting: Escape is to close it.
    void started();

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
        // The capture cannot be had (refused, or no capture in this session): the guide says why, without a bubble.
        bool guide = false;
        std::optional<QPointF> cursor;
    };

    QCoro::Task<> look(Look look);
    void failed(quint64 generation, const std::stop_token &stop, const Failure &failure);
    bool isCurrent(quint64 generation) const { return m_task && m_task->generation == generation; }
    void endLook(quint64 generation);
    void warmServer();

    Services m_s;
    std::optional<Running> m_task;
    QDateTime m_warmedAt;  // invalid: the distant past
    QDateTime m_pressedAt; // the look key's last press that may become a tap; invalid once a look took it
    QList<QPair<QuibraTurn, QDateTime>> m_quibraThread;
    quint64 m_generation = 0;
};

#pragma once

#include "Drawing.h"
#include "LookServices.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class Clock;
class CursorHalo;
class DrawCanvas;
class GlobalKeys;
class HotKey;
class Listener;
class LookControl;
class OverlayController;
class SpeechOutput;
class Timer;

// The look key's gesture and Escape: tells a tap of the key (the ask box) from a hold (drawing with dictation), hands
// either to the look's run, and owns Escape while anything of a look is on screen, releasing it once all is idle
// again. GUI thread only.
class LookGesture : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        Clock &clock;
        OverlayController &overlay;
        DrawCanvas &canvas;
        CursorHalo &halo;
        GlobalKeys &keys;
        SpeechOutput &speech;
        LookControl &run;
        LookServices outside; // the held look's dictation and its hints
    };

    static constexpr int holdDecisionMs = 350;
    static constexpr int escapeWatchMs = 500;

    explicit LookGesture(Services services, QObject *parent = nullptr);
    ~LookGesture() override;

    void hotKeyDown();
    void hotKeyUp();
    // Takes Escape for the look, and watches for all of it to end to give Escape back.
    void armEscape();

    bool hotKeyHeld() const { return m_hotKeyHeld; }
    bool escapeArmed() const { return m_escapeKey != nullptr; }
    bool holding() const { return m_held.has_value(); }

private:
    void startDrawing();
    QCoro::Task<> holdPath(quint64 held, QPointer<Listener> listener, QDateTime started);
    void heldTranscript(quint64 held, std::optional<Drawing> drawing, QDateTime started, const QString &transcript);
    void disarmEscapeIfIdle();
    void closeQuibra();
    void dropHeldListener(bool stop);
    bool isHeld(quint64 held) const { return m_held && *m_held == held; }

    Services m_s;
    std::unique_ptr<Timer> m_holdTimer;
    bool m_hotKeyHeld = false;
    std::unique_ptr<Listener> m_heldListener;
    std::optional<quint64> m_held; // the hold whose dictation runs; set with m_heldListener (which may be empty)
    std::unique_ptr<HotKey> m_escapeKey;
    std::unique_ptr<Timer> m_escapeWatch;
    quint64 m_holds = 0;
};

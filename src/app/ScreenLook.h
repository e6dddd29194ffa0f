#pragma once

#include "AIConsent.h"
#include "CursorHalo.h"
#include "DictationHints.h"
#include "DictationServices.h"
#include "DrawCanvas.h"
#include "HaloPanel.h"
#include "LookHandlers.h"
#include "OverlayController.h"
#include "QuibraClient.h"
#include "ScreenGrabber.h"
#include "X11ScreenCapture.h"

#include <QUrl>

#include <functional>
#include <memory>

class AlertPresenter;
class AppModel;
class Clock;
class Defaults;
class EssenceLedger;
class GlobalKeys;
class MotionState;
class QNetworkAccessManager;
class QQmlEngine;
class RequestAuthoriser;
class SpeechOutput;
class TextReader;

// The screen look, assembled in one place: the picture under the pointer, its text, dictation primed with the
// front window's words, the request (which waits for the user's consent to AI sharing) and the permission
// guide; the overlay, canvas and halo with their panels over other applications; and the handlers the
// delegate calls. The panels are built only where the screen can be read (an X11 session): elsewhere a look ends
// at its capture and says why in the permission guide, and panels placed over other applications could not be
// placed anyway.
class ScreenLook
{
public:
    struct Needs
    {
        QQmlEngine &engine;
        Clock &clock;
        Defaults &defaults;
        AlertPresenter &alerts;
        QNetworkAccessManager &network;
        RequestAuthoriser &authoriser;
        TextReader &textReader;
        EssenceLedger &essence;
        AppModel &model;
        GlobalKeys &keys;
        SpeechOutput &speech;
        MotionState &motion;
        QUrl server;
        std::function<void()> startRudizOv;
        std::function<void()> hideApplication;
        // The screen-access guide, which a look refused for want of access opens.
        std::function<void(AppModel &)> showScreenAccess;
    };

    explicit ScreenLook(Needs needs);
    ~ScreenLook();

    OverlayController &overlay() { return m_overlay; }
    // The screen under the pointer, for Rudiz Ov's check-in.
    ScreenCapture &capture() { return m_capture; }
    ScreenGrabber &grabber() { return m_grabber; }
    LookHandlers &handlers() { return m_handlers; }
    // Panels for halos of other owners (Rudiz Ov's companion), drawn where the look draws its own.
    HaloPanels &haloPanels() { return m_haloPanels; }
    // Why the screen cannot be read in this session (Wayland); none where it can.
    std::optional<QString> captureUnavailableReason() const;
    // Prepares the capture and draws the panels' first frames out of sight, so the first look is as quick as later
    // ones; once the start is over.
    void warmUp();
    // A new dictation component primed like the look's own, for voice mode.
    std::unique_ptr<Listener> makeListener() const { return m_dictation.makeListener(); }

private:
    // The panels: stacked layer, bubble and halo, the ask box, the canvas.
    struct Panels;

    LookServices services(Needs &needs);

    AIConsent m_consent;
    X11ScreenCapture m_capture;
    ScreenGrabber m_grabber;
    QuibraClient m_client;
    DictationHints m_dictationHints;
    DictationServices m_dictation;
    OverlayController m_overlay;
    DrawCanvas m_canvas;
    CursorHalo m_halo;
    LookHandlers m_handlers;
    std::unique_ptr<Panels> m_panels;
    OverlayHaloPanels m_haloPanels;
};

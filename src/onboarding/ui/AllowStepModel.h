#pragma once

#include "SoundEffect.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>

class AppModel;
class Defaults;
class DesktopSettings;

// The first run's permission step: the AI-sharing consent ("aiSharingConsentV2"), the microphone and speech, and
// reading the screen, each a row that is granted or offers its way to grant it; "Allow all"; the moment everything
// is granted. Linux has no system prompt for the microphone: the row asks the desktop's state again, and where that
// still says no it opens the desktop's microphone settings, or says where to look when there are none.
class AllowStepModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    Q_PROPERTY(bool sharing READ sharing WRITE setSharing NOTIFY changed)
    Q_PROPERTY(bool microphoneOk READ microphoneOk NOTIFY changed)
    Q_PROPERTY(bool screenOk READ screenOk NOTIFY changed)
    Q_PROPERTY(bool asking READ asking NOTIFY changed)
    Q_PROPERTY(bool allSet READ allSet NOTIFY changed)
    // The microphone row's button: "Allow" until it was asked once, then "Open settings" where the desktop has them.
    Q_PROPERTY(QString microphoneButton READ microphoneButton NOTIFY changed)
    Q_PROPERTY(bool microphoneButtonShown READ microphoneButtonShown NOTIFY changed)
    // Said under the microphone row when it was asked and the desktop has no settings to open; else empty.
    Q_PROPERTY(QString microphoneNote READ microphoneNote NOTIFY changed)

public:
    struct Services
    {
        AppModel &model;
        Defaults &defaults;
        const DesktopSettings &desktop;
        // Opens the screen-access guide.
        std::function<void()> showScreenGuide;
    };

    static constexpr auto sharingKey = "aiSharingConsentV2";

    explicit AllowStepModel(Services services, QObject *parent = nullptr);

    bool sharing() const { return m_sharing; }
    // Shows and stores the consent; the consent check reads the same key.
    void setSharing(bool on);
    bool microphoneOk() const;
    bool screenOk() const;
    bool asking() const { return m_asking; }
    // Sharing, the microphone, speech and the screen together.
    bool allSet() const;
    QString microphoneButton() const;
    bool microphoneButtonShown() const { return !microphoneOk() && !(m_micAsked && !m_micSettings); }
    QString microphoneNote() const;

    // The step came on screen (true) or left it: a fresh showing reads the consent again and asks nothing.
    void setShown(bool shown);

    Q_INVOKABLE void allowSharing() { setSharing(true); }
    // The microphone row's button.
    Q_INVOKABLE void allowMicrophone();
    // The screen row's button: the screen-access guide.
    Q_INVOKABLE void allowScreen();
    // Sharing on, the microphone asked where it is missing, then the guide where the screen is missing.
    Q_INVOKABLE void allowAll();

Q_SIGNALS:
    void changed();
    // A row turned granted while the step is shown.
    void soundRequested(SoundEffect effect);
    // Everything turned granted while the step is shown.
    void everythingAllowed();

private:
    struct Granted
    {
        bool sharing = false;
        bool microphone = false;
        bool screen = false;
        bool all = false;
    };
    Granted granted() const;
    void follow();
    QCoro::Task<> askMicrophone();
    QCoro::Task<> runAllowAll();

    Services m_services;
    bool m_sharing = false;
    bool m_asking = false;
    bool m_shown = false;
    bool m_micAsked = false;    // this showing asked for the microphone once
    bool m_micSettings = false; // the desktop has a microphone panel to open
    Granted m_seen;             // what was granted when last looked at
};

#pragma once

#include "PermissionProbe.h"

#include <QString>

// The Linux meaning of each permission. There is no prompt to show for any of them:
// - screen capture is allowed on an X11 session (and unavailable elsewhere);
// - the microphone counts as authorised when an audio input device exists;
// - speech counts as authorised when the local recogniser's en-US model is installed;
// - calendars count as fully accessible when the session can start the desktop's calendar service.
class LinuxPermissionProbe : public PermissionProbe
{
public:
    // The folder of the recogniser's en-US model.
    static QString defaultSpeechModel();

    explicit LinuxPermissionProbe(QString speechModel = defaultSpeechModel());

    bool screenCaptureAllowed() override;
    void requestScreenCapture() override {}
    Status microphone() override;
    QCoro::Task<> requestMicrophone() override { co_return; }
    Status speech() override;
    QCoro::Task<> requestSpeech() override { co_return; }
    CalendarAccess calendar() override;

    // Whether a model folder holds the acoustic model, the language model and the dictionary.
    static bool speechModelInstalled(const QString &folder);

private:
    QString m_speechModel;
};

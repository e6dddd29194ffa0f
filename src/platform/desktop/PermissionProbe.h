#pragma once

#include <QCoroTask>

// What the system lets the application use: screen capture, the microphone, speech recognition and
// calendars. Reading a status never asks the user anything; the request calls may.
class PermissionProbe
{
public:
    enum class Status { NotDetermined, Denied, Authorized };
    enum class CalendarAccess { NotDetermined, Denied, FullAccess, WriteOnly };

    virtual ~PermissionProbe() = default;

    virtual bool screenCaptureAllowed() = 0;
    virtual void requestScreenCapture() = 0;
    virtual Status microphone() = 0;
    virtual QCoro::Task<> requestMicrophone() = 0;
    virtual Status speech() = 0;
    virtual QCoro::Task<> requestSpeech() = 0;
    virtual CalendarAccess calendar() = 0;
};

#pragma once

#include "PermissionProbe.h"

// The fake for tests: answers what it is told and counts the requests. A request moves a status that
// is not determined yet to grantOnRequest's answer, as a user's choice in a prompt would.
class FakePermissionProbe : public PermissionProbe
{
public:
    bool screenCaptureAllowed() override { return screenCapture; }
    void requestScreenCapture() override { ++screenCaptureRequests; }
    Status microphone() override { return microphoneStatus; }
    QCoro::Task<> requestMicrophone() override
    {
        ++microphoneRequests;
        if (microphoneStatus == Status::NotDetermined)
            microphoneStatus = grantOnRequest ? Status::Authorized : Status::Denied;
        co_return;
    }
    Status speech() override { return speechStatus; }
    QCoro::Task<> requestSpeech() override
    {
        ++speechRequests;
        if (speechStatus == Status::NotDetermined)
            speechStatus = grantOnRequest ? Status::Authorized : Status::Denied;
        co_return;
    }
    CalendarAccess calendar() override { return calendarAccess; }

    bool screenCapture = false;
    Status microphoneStatus = Status::NotDetermined;
    Status speechStatus = Status::NotDetermined;
    CalendarAccess calendarAccess = CalendarAccess::NotDetermined;
    bool grantOnRequest = true;
    int screenCaptureRequests = 0;
    int microphoneRequests = 0;
    int speechRequests = 0;
};

#pragma once

#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "FakeCalendarBackend.h"
#include "ScriptedAlertPresenter.h"

// The calendar the settings page is given in tests: calendars in memory and the app's calendar question scripted.
struct SettingsCalendar
{
    explicit SettingsCalendar(Defaults &defaults)
        : permission(defaults, alerts, backend)
        , scheduler(backend, permission, defaults)
    {}

    FakeCalendarBackend backend;
    ScriptedAlertPresenter alerts;
    CalendarPermission permission;
    CalendarScheduler scheduler;
};

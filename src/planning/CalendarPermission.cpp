/*
 * Works out the calendar permission afresh on each question from the backend's availability and
 * one stored boolean. request() builds on status() and shows its alert only while nothing is
 * stored; the alert's answer and setAllowed() write the same key, so the next status() sees
 * either.
 */
#include "CalendarPermission.h"

#include "AlertPresenter.h"
#include "CalendarBackend.h"
#include "Defaults.h"
#include "Language.h"

const QString CalendarPermission::key = QStringLiteral("calendarAccess");

CalendarPermission::CalendarPermission(Defaults &defaults, AlertPresenter &alerts, CalendarBackend &backend)
    : m_defaults(defaults)
    , m_alerts(alerts)
    , m_backend(backend)
{}

CalendarPermission::Status CalendarPermission::status() const
{
    // Availability comes first, so a stored yes reads as restricted while the backend is
    // unavailable and counts again once it is back.
    if (!m_backend.isAvailable())
        return Status::Restricted;
    const std::optional<bool> allowed = m_defaults.boolean(key);
    if (!allowed)
        return Status::NotDetermined;
    return *allowed ? Status::Granted : Status::Denied;
}

bool CalendarPermission::request()
{
    switch (status()) {
    case Status::Granted:
        return true;
    case Status::Restricted:
    case Status::Denied:
        return false;
    case Status::NotDetermined:
        break;
    }
    Alert alert;
    alert.title = tr("Let Ostrelle OS use your calendars?");
    alert.text = tr("Ostrelle OS reads today's events to plan around them and adds the blocks you choose, each with a "
                    "reminder, to the calendar picked in Settings → Calendar. You can change this there any time.");
    alert.buttons = {tr("Allow"), tr("Not now")};
    // Only button 0, Allow, grants. Another result is stored as a no, so later calls answer false
    // without asking.
    const bool allowed = m_alerts.present(alert) == 0;
    m_defaults.setBoolean(key, allowed);
    return allowed;
}

void CalendarPermission::setAllowed(bool allowed)
{
    m_defaults.setBoolean(key, allowed);
}

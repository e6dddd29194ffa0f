#pragma once

#include <QString>

class AlertPresenter;
class CalendarBackend;
class Defaults;

// Whether the app may read and write the user's calendars. The desktop has no calendar permission of its own,
// so the app asks once in its own alert before the first read or write and keeps the answer as a setting; the
// settings page's calendar row can turn it on later.
class CalendarPermission
{
public:
    enum class Status {
        NotDetermined, // never asked
        Restricted,    // no calendar service on this computer
        Denied,        // the user said no
        Granted,
    };

    static const QString key; // "calendarAccess": true or false once asked

    CalendarPermission(Defaults &defaults, AlertPresenter &alerts, CalendarBackend &backend);

    Status status() const;
    // Granted answers true and denied or restricted false at once; never asked asks now and keeps the answer.
    bool request();
    // The settings page's switch: stores the answer without asking.
    void setAllowed(bool allowed);

private:
    Defaults &m_defaults;
    AlertPresenter &m_alerts;
    CalendarBackend &m_backend;
};

#pragma once

#include "WakeEvents.h"

#include <QDBusConnection>

// Wake events from logind: its manager announces PrepareForSleep(true) before sleeping and
// PrepareForSleep(false) once the machine runs again. Without a system bus it never reports.
class LogindWakeEvents : public WakeEvents
{
    Q_OBJECT

public:
    explicit LogindWakeEvents(QObject *parent = nullptr);
    // Listens on the given bus; tests hand in a private bus that carries a stand-in manager.
    explicit LogindWakeEvents(QDBusConnection bus, QObject *parent = nullptr);

    bool isListening() const { return m_listening; }

private Q_SLOTS:
    void onPrepareForSleep(bool sleeping);

private:
    QDBusConnection m_bus;
    bool m_listening = false;
};

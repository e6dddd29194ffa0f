#pragma once

#include <QObject>

// Tells when the machine has just come back from sleep, so time-driven work can look again at once
// instead of waiting for its next timer.
class WakeEvents : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~WakeEvents() override = default;

Q_SIGNALS:
    void woke();
};

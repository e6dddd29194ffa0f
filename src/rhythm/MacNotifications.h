#pragma once

#include <QObject>

// The local-notification controller of the daily rhythm. Until it lands start() only marks it started.
class MacNotifications : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void start() { m_started = true; }
    bool isStarted() const { return m_started; }

private:
    bool m_started = false;
};

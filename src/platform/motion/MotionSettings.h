#pragma once

#include <QObject>

// The system's motion-related settings: the user's Reduce motion choice and the power saver state.
// Read at start and followed live; every report of the system is announced, also when the value
// did not change.
class MotionSettings : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~MotionSettings() override = default;

    virtual bool reduceMotion() const = 0;
    virtual bool lowPowerMode() const = 0;

Q_SIGNALS:
    void reduceMotionChanged();
    void lowPowerModeChanged();
};

#pragma once

#include "AmbientFrameClock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Clock;
class MotionSettings;
class QQmlEngine;
class QJSEngine;

// The system's motion state shared by every loop: Reduce motion and Low Power Mode, taken from
// the settings at creation and followed live. Every report of the power state is republished,
// also when it did not change.
class MotionState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool lowPower READ lowPower NOTIFY lowPowerChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)

public:
    // The loops' frame grid takes its time and its timer from the clock.
    MotionState(MotionSettings &settings, Clock &clock, QObject *parent = nullptr);
    // On the system's clock.
    explicit MotionState(MotionSettings &settings, QObject *parent = nullptr);
    ~MotionState() override;

    bool lowPower() const { return m_lowPower; }
    bool reduceMotion() const { return m_reduceMotion; }
    // The frame grid the decorative loops share.
    AmbientFrameClock &frames() { return m_frames; }

    static MotionState *shared();
    static void setShared(MotionState *state);
    static MotionState *create(QQmlEngine *engine, QJSEngine *scriptEngine);

Q_SIGNALS:
    void lowPowerChanged();
    void reduceMotionChanged();

private:
    MotionSettings &m_settings;
    bool m_lowPower = false;
    bool m_reduceMotion = false;
    AmbientFrameClock m_frames;
};

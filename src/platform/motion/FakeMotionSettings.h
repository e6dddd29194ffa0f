#pragma once

#include "MotionSettings.h"

// Motion settings a test sets by hand; each set is announced like a system report.
class FakeMotionSettings : public MotionSettings
{
    Q_OBJECT

public:
    using MotionSettings::MotionSettings;

    bool reduceMotion() const override { return m_reduceMotion; }
    bool lowPowerMode() const override { return m_lowPowerMode; }

    void setReduceMotion(bool on)
    {
        m_reduceMotion = on;
        Q_EMIT reduceMotionChanged();
    }
    void setLowPowerMode(bool on)
    {
        m_lowPowerMode = on;
        Q_EMIT lowPowerModeChanged();
    }

private:
    bool m_reduceMotion = false;
    bool m_lowPowerMode = false;
};

#pragma once

#include "Font.h"
#include "MotionState.h"
#include "TextSize.h"
#include "Theme.h"

class Clock;
class Defaults;
class MotionSettings;

// The design tokens of one process: palette, text size, fonts and motion state, created by the
// composition root and shared with every view through the QML singletons of VellmoraQuibra.Design.
// Create it after the application object and before the first view is loaded.
class DesignSystem
{
public:
    // The decorative loops run on the clock's time (the system's clock when none is given).
    DesignSystem(Defaults &defaults, MotionSettings &motionSettings, Clock &clock);
    DesignSystem(Defaults &defaults, MotionSettings &motionSettings);
    ~DesignSystem();
    DesignSystem(const DesignSystem &) = delete;
    DesignSystem &operator=(const DesignSystem &) = delete;

    Theme &theme() { return m_theme; }
    TextSize &textSize() { return m_textSize; }
    Font &font() { return m_font; }
    MotionState &motion() { return m_motion; }

private:
    void share();

    Theme m_theme{nullptr};
    TextSize m_textSize;
    Font m_font;
    MotionState m_motion;
};

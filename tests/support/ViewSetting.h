#pragma once

#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "InterfaceLanguage.h"
#include "MemoryDefaults.h"
#include "TextSize.h"

// What a rendered view is drawn with: the design system at a text size, in a language.
struct ViewSetting
{
    ViewSetting(const QString &textSize, const QString &language)
        : sized((defaults.setText(TextSize::key, textSize), true))
        , speaking(defaults, language)
    {}

    MemoryDefaults defaults;
    bool sized;
    InterfaceLanguage speaking;
    FakeMotionSettings motion;
    DesignSystem design{defaults, motion};
};

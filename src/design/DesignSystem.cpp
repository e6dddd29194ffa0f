#include "DesignSystem.h"

DesignSystem::DesignSystem(Defaults &defaults, MotionSettings &motionSettings)
    : m_textSize(defaults)
    , m_font(m_textSize)
    , m_motion(motionSettings)
{
    Theme::setShared(&m_theme);
    TextSize::setShared(&m_textSize);
    Font::setShared(&m_font);
    MotionState::setShared(&m_motion);
}

DesignSystem::~DesignSystem()
{
    Theme::setShared(nullptr);
    TextSize::setShared(nullptr);
    Font::setShared(nullptr);
    MotionState::setShared(nullptr);
}

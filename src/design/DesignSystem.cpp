/*
 * Builds the design tokens and publishes them as the process's shared instances, withdrawing them
 * before the members are destroyed.
 */
#include "DesignSystem.h"

// The font keeps a reference to m_textSize, so that member must stay declared before m_font.
DesignSystem::DesignSystem(Defaults &defaults, MotionSettings &motionSettings, Clock &clock)
    : m_textSize(defaults)
    , m_font(m_textSize)
    , m_motion(motionSettings, clock)
{
    share();
}

DesignSystem::DesignSystem(Defaults &defaults, MotionSettings &motionSettings)
    : m_textSize(defaults)
    , m_font(m_textSize)
    , m_motion(motionSettings)
{
    share();
}

void DesignSystem::share()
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

#pragma once

#include <QMetaType>

#include <array>

// The interface sounds, in their fixed order.
enum class SoundEffect { Arrive, Advance, Select, Success, Finish };
Q_DECLARE_METATYPE(SoundEffect)

inline constexpr std::array<SoundEffect, 5> allSoundEffects{
    SoundEffect::Arrive, SoundEffect::Advance, SoundEffect::Select, SoundEffect::Success, SoundEffect::Finish};

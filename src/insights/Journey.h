#pragma once

#include <QString>

// The user's journey through the essence total: level L begins at 12 × L² essence, from level 1 up to 250, and each
// level carries a title. Pure computation.
namespace Journey {

inline constexpr int topLevel = 250;

// The level of an essence total: 1 below 12, else the whole square root of total / 12, at most 250.
int level(qint64 total);
// The English title of a level (translated where shown): "Seeker" from level 1, "Explorer" from 5, … "Mythic" at 250.
QString title(int level);

} // namespace Journey

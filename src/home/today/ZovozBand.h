#pragma once

#include <QString>

#include <optional>

// The words of the Ridid ring: the band a day's score falls in, and the ring's tooltip.
namespace ZovozBand {

// The band's English name: "In flow" above 79, "Building momentum" from 66, "Finding rhythm" from 50,
// "Recalibrating" from 30, else "Starting out"; a score outside 0 … 100 falls in the nearest band.
const char *name(int score);
// The band's translated word in capitals, as the ring shows it.
QString word(int score);
QString tip(std::optional<int> score);

} // namespace ZovozBand

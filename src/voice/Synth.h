#pragma once

#include "SoundEffect.h"

#include <QByteArray>
#include <QList>

#include <cstdint>

// The synthesiser of the interface sounds: bell-like frequency-modulated notes, for some effects over a
// swept band of filtered noise, with a cross-feeding echo and a short fade, written as a 16-bit stereo WAV
// image. Every render of an effect gives the same samples (the noise always starts from the same seed).
namespace Synth {

inline constexpr int sampleRate = 44100;

struct Channels
{
    QList<float> left;
    QList<float> right;
};

// One note of an effect, in the order the tables list the fields.
struct Note
{
    double at;      // seconds from the start of the effect
    double freq;    // carrier frequency in Hz at the start of the note
    double length;  // seconds
    double gain;    // linear amplitude
    double attack;  // seconds of linear rise
    double shimmer; // initial frequency-modulation index in radians
    double pan;     // -1 left … +1 right
    double glide;   // frequency ratio reached at the end of the note
};

// A band of filtered noise swept exponentially from one cut-off frequency to another.
struct Sweep
{
    double gain;
    double length; // seconds
    double from;   // Hz
    double to;     // Hz
};

Channels render(SoundEffect effect);
QByteArray wav(const Channels &channels);
// One float sample as a 16-bit PCM value: full scale is ±32,000, values beyond ±1 are clipped.
std::int16_t pcm(float sample);

} // namespace Synth

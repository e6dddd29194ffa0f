/*
 * Builds a sound in floating point and turns it into WAV bytes in a separate step. Rendering looks
 * up the effect's notes and optional sweep, sizes two silent channels to hold them plus a tail,
 * and mixes the sources in by addition. Echo and fade then rework the whole buffer in place, so
 * they must follow the mixing, in that order. Samples may pass ±1 until conversion to PCM clips
 * them.
 */
#include "Synth.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

namespace Synth {

namespace {

constexpr double pi = std::numbers::pi;
constexpr std::uint32_t noiseSeed = 26744;
constexpr int echoDelay = 4851; // 0.11 s
constexpr double echoGain = 0.28;
constexpr int fadeFrames = 882; // 20 ms
constexpr double tail = 0.6;    // seconds of room after the last note for the echo to die away

// clang-format off
constexpr Note arriveNotes[] = {
    {0, 220, 1.6, 0.16, 0.5, 0.4, -0.3, 1},
    {0.05, 330, 1.6, 0.12, 0.55, 0.5, 0.3, 1},
    {0.55, 880, 1.1, 0.1, 0.02, 1.6, 0.1, 1},
};
constexpr Note advanceNotes[] = {
    {0, 659.25, 0.45, 0.16, 0.008, 1.4, -0.25, 1},
    {0.07, 987.77, 0.6, 0.13, 0.008, 1.8, 0.25, 1},
};
constexpr Note selectNotes[] = {
    {0, 1318.5, 0.16, 0.12, 0.003, 2.2, 0, 1.04},
};
constexpr Note successNotes[] = {
    {0, 783.99, 0.5, 0.13, 0.008, 1.2, -0.3, 1},
    {0.08, 1046.5, 0.55, 0.12, 0.008, 1.5, 0, 1},
    {0.16, 1567.98, 0.8, 0.11, 0.008, 1.9, 0.3, 1},
};
constexpr Note finishNotes[] = {
    {0, 110, 1.8, 0.16, 0.12, 0.2, 0, 1},
    {0, 523.25, 0.7, 0.12, 0.008, 1.3, -0.35, 1},
    {0.09, 659.25, 0.7, 0.11, 0.008, 1.4, -0.1, 1},
    {0.18, 783.99, 0.8, 0.11, 0.008, 1.5, 0.1, 1},
    {0.27, 1046.5, 1.3, 0.12, 0.008, 1.9, 0.35, 1},
};
// clang-format on

std::span<const Note> notesOf(SoundEffect effect)
{
    switch (effect) {
    case SoundEffect::Arrive:
        return arriveNotes;
    case SoundEffect::Advance:
        return advanceNotes;
    case SoundEffect::Select:
        return selectNotes;
    case SoundEffect::Success:
        return successNotes;
    case SoundEffect::Finish:
        return finishNotes;
    }
    return {};
}

std::optional<Sweep> sweepOf(SoundEffect effect)
{
    switch (effect) {
    case SoundEffect::Arrive:
        return Sweep{0.05, 1.2, 300, 2600};
    case SoundEffect::Advance:
        return Sweep{0.025, 0.18, 900, 2200};
    case SoundEffect::Finish:
        return Sweep{0.035, 0.9, 400, 3200};
    case SoundEffect::Select:
    case SoundEffect::Success:
        break;
    }
    return std::nullopt;
}

// Mixes in one note: a sine whose phase is bent by a second sine at twice its frequency. The
// bending decays along the note, so the tone starts bright and ends nearly pure.
void addNote(Channels &out, const Note &note)
{
    const auto frames = out.left.size();
    const auto start = static_cast<qsizetype>(note.at * sampleRate);
    const auto count = static_cast<qsizetype>(note.length * sampleRate);
    // Equal-power panning: the squared gains add up to 1, so loudness does not depend on position.
    // A pan of -0.3 gives about 0.81 left and 0.59 right.
    const auto leftGain = static_cast<float>(std::sqrt((1 - note.pan) / 2));
    const auto rightGain = static_cast<float>(std::sqrt((1 + note.pan) / 2));
    double carrier = 0;
    double modulator = 0;
    for (qsizetype j = 0; j < count; ++j) {
        const qsizetype frame = start + j;
        if (frame >= frames)
            continue;
        const double t = double(j) / sampleRate;
        const double p = t / note.length;
        const double f = note.freq * std::pow(note.glide, p);
        // Phases are summed frame by frame because a glide keeps changing f; taking f times t
        // instead would give the wrong pitch once glide is not 1.
        carrier += 2 * pi * f / sampleRate;
        modulator += 2 * 2 * pi * f / sampleRate;
        const double index = note.shimmer * std::exp(-3 * p);
        const double y = std::sin(carrier + index * std::sin(modulator));
        const double rise = note.attack > 0 ? std::min(t / note.attack, 1.0) : 1.0;
        // The factor 1 - p brings the note to zero at its end; the exponential alone would stop at
        // about 0.7 % and could click.
        const double envelope = rise * std::exp(-5 * p) * (1 - p);
        const auto v = static_cast<float>(envelope * y * note.gain);
        out.left[frame] += v * leftGain;
        out.right[frame] += v * rightGain;
    }
}

void addSweep(Channels &out, const Sweep &sweep)
{
    const auto n = static_cast<qsizetype>(sweep.length * sampleRate);
    const qsizetype last = std::min(n, out.left.size());
    std::uint32_t state = noiseSeed;
    double low = 0;
    double band = 0;
    for (qsizetype j = 0; j < last; ++j) {
        // Unsigned overflow is part of the generator: it wraps modulo 2^32. The top 24 bits become
        // noise from -1 up to just below 1.
        state = state * 1664525u + 1013904223u;
        const double noise = double(state >> 8) * std::ldexp(1.0, -24) * 2 - 1;
        // Equal times give equal frequency ratios: halfway from 300 to 2600 Hz the cut-off is
        // about 883 Hz, not 1450.
        const double fc = sweep.from * std::pow(sweep.to / sweep.from, double(j) / double(n));
        const double k = 2 * std::sin(pi * fc / sampleRate);
        // One step of a state-variable filter: low uses the previous band, high the new low, and
        // band the new high, so the order of these updates matters. The 0.7 sets the damping.
        low += k * band;
        const double high = noise - low - 0.7 * band;
        band += k * high;
        const double value = band * sweep.gain * std::sin(pi * double(j) / double(n));
        out.left[j] += static_cast<float>(0.8 * value);
        out.right[j] += static_cast<float>(value);
    }
}

// Each frame takes the other channel's frame from 0.11 s before, which already carries its own echo, so
// the echo repeats, alternating sides and falling each time.
void addEcho(Channels &out)
{
    // Must run forwards, since later frames read echoes written earlier. The first 4851 frames
    // have nothing to repeat and stay as they are.
    for (qsizetype j = echoDelay; j < out.left.size(); ++j) {
        out.left[j] += static_cast<float>(echoGain * out.right[j - echoDelay]);
        out.right[j] += static_cast<float>(echoGain * out.left[j - echoDelay]);
    }
}

// Works backwards from the last frame, which becomes exactly zero; the frame 441 before it is
// halved. The second loop bound covers a buffer shorter than the fade.
void fadeOut(Channels &out)
{
    const qsizetype frames = out.left.size();
    for (int k = 0; k < fadeFrames && k < frames; ++k) {
        const float factor = float(k) / float(fadeFrames);
        out.left[frames - 1 - k] *= factor;
        out.right[frames - 1 - k] *= factor;
    }
}

void putLe16(QByteArray &bytes, std::uint16_t value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

void putLe32(QByteArray &bytes, std::uint32_t value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

} // namespace

Channels render(SoundEffect effect)
{
    const auto notes = notesOf(effect);
    const auto sweep = sweepOf(effect);
    double noteEnd = 0;
    for (const Note &note : notes)
        noteEnd = std::max(noteEnd, note.at + note.length);
    const double sweepEnd = sweep ? sweep->length : 0;
    // The longest source decides, not the last to start: Finish has a bass note ending at 1.8 s
    // and a last note ending at 1.57 s, so it lasts 1.8 + 0.6 = 2.4 s.
    const auto frames = static_cast<qsizetype>((std::max(noteEnd, sweepEnd) + tail) * sampleRate);

    Channels out;
    out.left.fill(0.0f, frames);
    out.right.fill(0.0f, frames);
    for (const Note &note : notes)
        addNote(out, note);
    if (sweep)
        addSweep(out, *sweep);
    addEcho(out);
    fadeOut(out);
    return out;
}

std::int16_t pcm(float sample)
{
    if (sample >= 1.0f)
        return 32000;
    // Clipping comes before the cast, since converting an out-of-range float is undefined. The
    // cast drops the fraction: 0.00005 becomes 1, from 1.6.
    return static_cast<std::int16_t>(std::max(sample, -1.0f) * 32000.0f);
}

QByteArray wav(const Channels &channels)
{
    const auto frames = static_cast<std::uint32_t>(channels.left.size());
    const std::uint32_t dataSize = 4 * frames;
    QByteArray bytes;
    bytes.reserve(44 + qsizetype(dataSize));
    bytes.append("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data header, then the samples.
    putLe32(bytes, 36 + dataSize);
    bytes.append("WAVE", 4);
    bytes.append("fmt ", 4);
    putLe32(bytes, 16);
    putLe16(bytes, 1); // PCM
    putLe16(bytes, 2); // channels
    putLe32(bytes, sampleRate);
    putLe32(bytes, sampleRate * 4);
    putLe16(bytes, 4);
    putLe16(bytes, 16);
    bytes.append("data", 4);
    putLe32(bytes, dataSize);
    for (std::uint32_t i = 0; i < frames; ++i) {
        putLe16(bytes, static_cast<std::uint16_t>(pcm(channels.left[i])));
        putLe16(bytes, static_cast<std::uint16_t>(pcm(channels.right[i])));
    }
    return bytes;
}

} // namespace Synth

/*
 * Measures each buffer's RMS, compares it with a slowly moving background level and turns every
 * third measurement into a reading.
 */
#include "EnergyGate.h"

#include <algorithm>
#include <cmath>

std::optional<EnergyGate::Reading> EnergyGate::read(const float *samples, qsizetype frames)
{
    if (!samples || frames <= 0)
        return std::nullopt;

    float sum = 0;
    for (qsizetype i = 0; i < frames; ++i)
        sum += samples[i] * samples[i];
    const float rms = std::sqrt(sum / float(frames));

    // Loud buffers leave the floor alone, so speech doesn't raise its own threshold.
    if (rms < 2 * m_floor)
        m_floor = 0.95f * m_floor + 0.05f * rms;
    const float threshold = std::max(3 * m_floor, 0.0056f);
    m_voicedRun = rms > threshold ? m_voicedRun + 1 : 0;

    ++m_count;
    if (m_count % 3 != 0)
        return std::nullopt;
    // An RMS of 0.01 is −40 dB, which gives level 0.25; silence is held at −100 dB and clamps to
    // 0.
    const float db = 20 * std::log10(std::max(rms, 0.00001f));
    return Reading{std::clamp((db + 50) / 40, 0.0f, 1.0f), m_voicedRun >= 2};
}

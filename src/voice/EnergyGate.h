#pragma once

#include <QtGlobal>

#include <optional>

// The small adaptive voice gate of one dictation: measures each microphone buffer against a running
// estimate of the background level and says, every third buffer, how loud the input is and whether
// the user is speaking. Used by one thread only.
class EnergyGate
{
public:
    struct Reading
    {
        float level = 0; // 0 (−50 dB) to 1 (−10 dB)
        bool voiced = false;
    };

    // One buffer of the first channel; a reading for every third buffer with samples, none otherwise.
    std::optional<Reading> read(const float *samples, qsizetype frames);

    float floor() const { return m_floor; }

private:
    float m_floor = 0.003f;
    int m_count = 0;
    int m_voicedRun = 0;
};

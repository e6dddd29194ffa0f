#pragma once

#include <QAudioFormat>
#include <QByteArray>

#include <optional>

// Reading a clip's bytes into the samples the sound output mixes: 48 kHz, two channels, 32-bit float.
namespace ClipAudio {

// The format the sound output takes its clips in.
QAudioFormat outputFormat();

enum class Kind {
    Wave,    // a RIFF WAVE file, read here
    Mpeg,    // MPEG audio (MP3), with or without an ID3 tag in front, for the decoder
    Unknown, // nothing a clip may be
};

// What the bytes are, from their first bytes; an MPEG frame counts only when its header is a valid one.
Kind kindOf(const QByteArray &bytes);

// The samples of a PCM or float WAVE file in the output format; none when the file is cut short, is not PCM or
// has no samples.
std::optional<QByteArray> waveSamples(const QByteArray &bytes);

// Interleaved samples in the given format converted to the output format: each channel beyond the second is
// dropped, one channel is heard on both sides, the rate is changed by linear interpolation. Empty for a format
// it cannot read.
QByteArray toOutput(const QByteArray &samples, const QAudioFormat &format);

} // namespace ClipAudio

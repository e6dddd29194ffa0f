#pragma once

#include <QList>
#include <QString>

#include <optional>

// Reading of uncompressed WAV files as used for recordings of speech.
namespace WavFile {

// The samples of a PCM WAV file with 16-bit samples, one channel and 16 kHz, scaled to -1…1; none for
// any other file.
std::optional<QList<float>> readMono16k(const QString &path);

} // namespace WavFile

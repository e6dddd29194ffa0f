/*
 * Recognises clip formats by their leading bytes and converts samples to the one format the output
 * mixes. waveSamples() walks the chunks of a WAVE file, takes the format from "fmt " and hands the
 * bytes of "data" to toOutput(), which resamples and lays out two channels. MPEG data is only
 * recognised here, not decoded. The functions keep no state between calls.
 */
#include "ClipAudio.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace ClipAudio {

namespace {

constexpr int outputRate = 48000;

quint16 u16(const QByteArray &bytes, qsizetype at)
{
    // Reads byte by byte order, not by alignment: the offset may be odd, and the file's numbers
    // are little-endian on every machine.
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// An MPEG audio frame header at the offset: the sync bits, then no reserved version, layer, bit rate or rate.
bool mpegFrameAt(const QByteArray &bytes, qsizetype at)
{
    if (at < 0 || bytes.size() - at < 4)
        return false;
    const auto b1 = quint8(bytes[at + 1]);
    const auto b2 = quint8(bytes[at + 2]);
    // For the bytes ff fb 90 this gives version 3, layer 1, bit rate 9 and rate 0, which passes.
    const int version = (b1 >> 3) & 3;
    const int layer = (b1 >> 1) & 3;
    const int bitRate = b2 >> 4;
    const int rate = (b2 >> 2) & 3;
    return quint8(bytes[at]) == 0xff && (b1 & 0xe0) == 0xe0 && version != 1 && layer != 0 && bitRate != 0 &&
           bitRate != 15 && rate != 3;
}

// Where the audio starts after an ID3v2 tag (its size is stored in 7-bit bytes), or 0 without one.
qsizetype afterTag(const QByteArray &bytes)
{
    if (bytes.size() < 10 || !bytes.startsWith("ID3"))
        return 0;
    // Each byte adds seven bits: 00 00 02 01 is 2 * 128 + 1 = 257, so the audio starts at 267, or
    // at 277 with a footer.
    qsizetype size = 0;
    for (int i = 6; i < 10; ++i)
        size = (size << 7) | (quint8(bytes[i]) & 0x7f);
    const bool footer = quint8(bytes[5]) & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

// The sample format of a WAVE "fmt " chunk's tag and bit depth; Unknown for one the output cannot read.
QAudioFormat::SampleFormat waveSampleFormat(quint16 tag, quint16 bits)
{
    constexpr quint16 pcm = 1;
    constexpr quint16 floating = 3;
    if (tag == pcm && bits == 8)
        return QAudioFormat::UInt8;
    if (tag == pcm && bits == 16)
        return QAudioFormat::Int16;
    if (tag == pcm && bits == 32)
        return QAudioFormat::Int32;
    if (tag == floating && bits == 32)
        return QAudioFormat::Float;
    return QAudioFormat::Unknown;
}

} // namespace

QAudioFormat outputFormat()
{
    QAudioFormat format;
    format.setSampleRate(outputRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

Kind kindOf(const QByteArray &bytes)
{
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE")
        return Kind::Wave;
    // A tag that claims more bytes than there are puts the offset past the end, which
    // mpegFrameAt() refuses.
    return mpegFrameAt(bytes, afterTag(bytes)) ? Kind::Mpeg : Kind::Unknown;
}

std::optional<QByteArray> waveSamples(const QByteArray &bytes)
{
    if (kindOf(bytes) != Kind::Wave)
        return std::nullopt;
    QAudioFormat format;
    qsizetype at = 12;
    // Stops when no full chunk header of eight bytes is left; chunks other than "fmt " and "data"
    // are stepped over.
    while (bytes.size() - at >= 8) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || bytes.size() - body < 16)
                return std::nullopt;
            quint16 tag = u16(bytes, body);
            // The extensible form names its real format in the first two bytes of its sub-format.
            if (tag == 0xfffe && size >= 26 && bytes.size() - body >= 26)
                tag = u16(bytes, body + 24);
            format.setChannelCount(u16(bytes, body + 2));
            format.setSampleRate(int(u32(bytes, body + 4)));
            format.setSampleFormat(waveSampleFormat(tag, u16(bytes, body + 14)));
            if (!format.isValid())
                return std::nullopt;
        } else if (id == "data") {
            // "fmt " has to come before "data", since the samples mean nothing without it.
            if (!format.isValid())
                return std::nullopt;
            // A file cut inside its samples plays what it holds.
            const qsizetype held = std::min(size, bytes.size() - body);
            const QByteArray output = toOutput(bytes.mid(body, held), format);
            // The result can be empty even with samples present: a single frame at 192 kHz rounds
            // to no output frame.
            return output.isEmpty() ? std::nullopt : std::optional(output);
        }
        // Chunks are padded to an even length: a body of 5 bytes at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

QByteArray toOutput(const QByteArray &samples, const QAudioFormat &format)
{
    const int frameBytes = format.bytesPerFrame();
    if (!format.isValid() || frameBytes <= 0)
        return {};
    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo are 2 frames.
    const qsizetype frames = samples.size() / frameBytes;
    if (frames == 0)
        return {};
    const int sampleBytes = format.bytesPerSample();
    const bool mono = format.channelCount() == 1;
    const auto sample = [&](qsizetype frame, int channel) {
        return format.normalizedSampleValue(samples.constData() + frame * frameBytes + channel * sampleBytes);
    };
    // Input frames per output frame. At 24 kHz it is 0.5, so 100 frames become 200, and output
    // frame 3 sits at position 1.5, half of frame 1 and half of frame 2.
    const double step = double(format.sampleRate()) / outputRate;
    const auto count = qsizetype(std::llround(double(frames) / step));
    QByteArray output(count * 2 * qsizetype(sizeof(float)), Qt::Uninitialized);
    auto *out = reinterpret_cast<float *>(output.data());
    for (qsizetype i = 0; i < count; ++i) {
        const double position = double(i) * step;
        const auto from = std::min(qsizetype(position), frames - 1);
        // The last frame has no successor and is blended with itself, which keeps the read inside
        // the samples.
        const qsizetype to = std::min(from + 1, frames - 1);
        const auto weight = float(position - double(from));
        for (int channel = 0; channel < 2; ++channel) {
            const int read = mono ? 0 : channel;
            *out++ = sample(from, read) * (1 - weight) + sample(to, read) * weight;
        }
    }
    return output;
}

} // namespace ClipAudio

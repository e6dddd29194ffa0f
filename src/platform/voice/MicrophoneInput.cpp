/*
 * Turns the default input device's audio into blocks of 16 kHz mono floats and passes them to the
 * tap given to open(). Each readyRead of the source's device runs readAvailable(), which collects
 * bytes, mixes whole frames down, resamples them and hands on full blocks. Leftover bytes, samples
 * and the resampling position stay in members between calls, so the sound carries on across reads
 * without a gap.
 */
#include "MicrophoneInput.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

namespace {
// At 16 kHz, 1024 frames are 64 ms of sound.
constexpr qsizetype kBufferFrames = 1024;
}

MicrophoneInput::MicrophoneInput(QObject *parent)
    : QObject(parent)
{
}

MicrophoneInput::~MicrophoneInput()
{
    close();
}

bool MicrophoneInput::hasDevice() const
{
    return !QMediaDevices::audioInputs().isEmpty();
}

std::optional<QString> MicrophoneInput::open(Tap tap)
{
    if (m_tap)
        return QStringLiteral("the microphone already has a tap");
    m_tap = std::move(tap);
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return QStringLiteral("no input device");

    QAudioFormat wanted;
    wanted.setSampleRate(sampleRate);
    wanted.setChannelCount(1);
    wanted.setSampleFormat(QAudioFormat::Int16);
    m_format = device.isFormatSupported(wanted) ? wanted : device.preferredFormat();
    if (!m_format.isValid())
        return QStringLiteral("no usable input format");

    m_pending.clear();
    m_buffer.clear();
    m_resamplePos = 0;
    m_lastInput = 0;
    m_source = std::make_unique<QAudioSource>(device, m_format);
    m_device = m_source->start();
    if (!m_device || m_source->error() != QAudio::NoError) {
        m_source.reset();
        m_device = nullptr;
        return QStringLiteral("the microphone did not start");
    }
    connect(m_device, &QIODevice::readyRead, this, &MicrophoneInput::readAvailable);
    return std::nullopt;
}

void MicrophoneInput::close()
{
    if (m_source) {
        // The source owns the device, so the connection is cut while the device still exists.
        if (m_device)
            disconnect(m_device, nullptr, this, nullptr);
        m_source->stop();
        m_source.reset();
        m_device = nullptr;
    }
    m_tap = nullptr;
    m_buffer.clear();
}

void MicrophoneInput::readAvailable()
{
    if (!m_device || !m_tap)
        return;
    m_pending += m_device->readAll();
    const int frameBytes = m_format.bytesPerFrame();
    const int channels = m_format.channelCount();
    const qsizetype frames = m_pending.size() / frameBytes;
    // Input frames per output sample: 48000 Hz gives 3, so one sample comes out for three frames;
    // 8000 Hz gives 0.5, so two come out per frame.
    const double step = double(m_format.sampleRate()) / sampleRate;
    for (qsizetype i = 0; i < frames; ++i) {
        const char *frame = m_pending.constData() + i * frameBytes;
        float mixed = 0;
        for (int c = 0; c < channels; ++c)
            mixed += m_format.normalizedSampleValue(frame + c * m_format.bytesPerSample());
        mixed /= float(channels);
        // Linear interpolation between the previous and this input frame for every output sample that
        // falls between them.
        while (m_resamplePos <= 1.0) {
            const auto t = float(m_resamplePos);
            m_buffer.append(m_lastInput + (mixed - m_lastInput) * t);
            m_resamplePos += step;
        }
        // The position is counted from the previous frame, and this frame now takes that place.
        m_resamplePos -= 1.0;
        m_lastInput = mixed;
    }
    m_pending.remove(0, frames * frameBytes);

    qsizetype at = 0;
    while (m_buffer.size() - at >= kBufferFrames) {
        // The tap may call close(), which clears m_tap; the copy keeps the running function alive
        // until it returns.
        const Tap tap = m_tap;
        tap(m_buffer.constData() + at, kBufferFrames);
        at += kBufferFrames;
        if (!m_tap)
            return; // the tap closed the input
    }
    m_buffer.remove(0, at);
}

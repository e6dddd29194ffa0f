#pragma once

#include "AudioInput.h"

#include <QList>

// An audio input fed from samples or a 16 kHz mono 16-bit WAV file, for tests and measurements. Audio
// moves only when pushed; a start can be scripted to fail, leaving its tap installed as a real engine does.
class FileAudioInput : public AudioInput
{
public:
    static constexpr qsizetype bufferFrames = 1024;

    FileAudioInput() = default;

    // Reads a WAV file (PCM, 16 bits, mono, 16 kHz); false when it is not one.
    bool load(const QString &path);
    void setSamples(QList<float> samples);
    // Appends silence of the given length.
    void appendSilence(double seconds);
    void setHasDevice(bool has) { m_hasDevice = has; }
    // The next open() installs its tap and then fails to start.
    void failNextStart() { m_failNextStart = true; }

    bool hasDevice() const override { return m_hasDevice; }
    std::optional<QString> open(Tap tap) override;
    void close() override;
    bool isRunning() const override { return m_running; }
    bool hasTap() const override { return bool(m_tap); }

    // Delivers up to the given number of frames to the tap in buffers of 1024 frames; the frames delivered.
    qsizetype push(qsizetype frames);
    // Delivers everything not yet delivered.
    qsizetype pushAll() { return push(remaining()); }
    qsizetype remaining() const { return m_samples.size() - m_position; }
    // Times the input was started successfully.
    int starts() const { return m_starts; }

private:
    QList<float> m_samples;
    qsizetype m_position = 0;
    Tap m_tap;
    bool m_running = false;
    bool m_hasDevice = true;
    bool m_failNextStart = false;
    int m_starts = 0;
};

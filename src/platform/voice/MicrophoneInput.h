#pragma once

#include "AudioInput.h"

#include <QAudioFormat>
#include <QList>
#include <QObject>

#include <memory>

class QAudioSource;
class QIODevice;

// The default microphone through Qt Multimedia. Asks for 16 kHz mono; a device that only offers another
// format is read in its own and mixed down and resampled here. Audio arrives on the thread that owns
// this object, in buffers of 1024 frames.
class MicrophoneInput : public QObject, public AudioInput
{
    Q_OBJECT

public:
    explicit MicrophoneInput(QObject *parent = nullptr);
    ~MicrophoneInput() override;

    bool hasDevice() const override;
    std::optional<QString> open(Tap tap) override;
    void close() override;
    bool isRunning() const override { return m_source != nullptr; }
    bool hasTap() const override { return bool(m_tap); }

private:
    void readAvailable();

    Tap m_tap;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_device = nullptr;
    QAudioFormat m_format;
    QByteArray m_pending; // bytes of an incomplete frame
    QList<float> m_buffer; // 16 kHz mono samples not yet handed on
    double m_resamplePos = 0; // position of the next output sample, in input frames
    float m_lastInput = 0;
};

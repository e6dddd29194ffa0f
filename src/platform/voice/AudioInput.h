#pragma once

#include <QString>

#include <functional>
#include <optional>

// The microphone: mono float samples at 16 kHz handed to one installed tap.
//
// open() installs the tap and starts capture. Like a hardware audio engine, a failed start may leave
// the tap installed; close() always stops capture and removes the tap, running or not, so that the
// next open() finds the input free.
class AudioInput
{
public:
    static constexpr int sampleRate = 16000;

    // Called with each captured buffer, on the thread that delivers audio.
    using Tap = std::function<void(const float *samples, qsizetype frames)>;

    virtual ~AudioInput() = default;

    // Whether there is any input device at all.
    virtual bool hasDevice() const = 0;
    // Installs the tap and starts capture; the error text when it cannot.
    virtual std::optional<QString> open(Tap tap) = 0;
    // Stops capture and removes the tap.
    virtual void close() = 0;
    virtual bool isRunning() const = 0;
    virtual bool hasTap() const = 0;
};

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// One running recognition: fed with audio, it reports the text so far and, after the end of the audio,
// the final text. A stronger engine can replace the one in use by implementing these two classes.
class RecognitionTask
{
public:
    struct Error
    {
        QString domain;
        int code = 0;
    };

    struct Result
    {
        QString text; // the best transcription so far
        bool isFinal = false;
        std::optional<Error> error;
    };

    // Called for every new result, on any thread; the last call carries isFinal or an error.
    using Handler = std::function<void(const Result &)>;

    virtual ~RecognitionTask() = default;

    // Appends mono 16 kHz samples; callable from the audio thread.
    virtual void append(const float *samples, qsizetype frames) = 0;
    // No more audio: the final result follows.
    virtual void endAudio() = 0;
    // Stops at once; no result follows. Also done by the destructor.
    virtual void cancel() = 0;
};

class SpeechRecognizer
{
public:
    struct Request
    {
        QStringList contextualStrings; // hint words and names
        bool requiresOnDevice = true;
    };

    virtual ~SpeechRecognizer() = default;

    virtual bool isAvailable() const = 0;
    virtual bool supportsOnDeviceRecognition() const = 0;
    // Starts a recognition that reports through the handler.
    virtual std::unique_ptr<RecognitionTask> recognize(const Request &request, RecognitionTask::Handler handler) = 0;
};

#pragma once

#include "SpeechRecognizer.h"

#include <QCoreApplication>
#include <QList>

#include <memory>
#include <vector>

// A recogniser for tests, driven by the test: it records each request and its handler, and hands results to
// the newest recognition through send(). Nothing is recognised by itself.
class ScriptedRecognizer : public SpeechRecognizer
{
public:
    struct Task : RecognitionTask
    {
        void append(const float *, qsizetype frames) override { appended += frames; }
        void endAudio() override { ended = true; }
        void cancel() override { cancelled = true; }
        qsizetype appended = 0;
        bool ended = false;
        bool cancelled = false;
    };

    bool isAvailable() const override { return available; }
    bool supportsOnDeviceRecognition() const override { return true; }
    std::unique_ptr<RecognitionTask> recognize(const Request &request, RecognitionTask::Handler handler) override
    {
        requests.append(request);
        handlers.push_back(std::move(handler));
        auto task = std::make_unique<Task>();
        last = task.get();
        return task;
    }

    // Hands a result to the newest recognition and lets it cross to the listener, which takes it queued.
    void send(const QString &text, bool isFinal = false, bool error = false)
    {
        RecognitionTask::Result result{text, isFinal, std::nullopt};
        if (error)
            result.error = RecognitionTask::Error{QStringLiteral("Test"), 7};
        handlers.back()(result);
        QCoreApplication::processEvents();
    }

    bool available = true;
    QList<Request> requests;
    std::vector<RecognitionTask::Handler> handlers;
    Task *last = nullptr; // the newest recognition's task, while its listener keeps it
};

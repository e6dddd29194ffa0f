#pragma once

#include "SpeechOutput.h"

#include <QList>
#include <QStringList>

#include <functional>

// Speech that only records: what was said, each utterance's completion (for the test to run when it likes)
// and how often speaking was stopped.
class RecordingSpeech : public SpeechOutput
{
public:
    void speak(const QString &text, std::function<void()> completion = {}) override
    {
        said << text;
        completions << std::move(completion);
    }
    void stop() override { ++stops; }

    QStringList said;
    QList<std::function<void()>> completions;
    int stops = 0;
};

#pragma once

#include <QString>

#include <functional>

// Speaking aloud, as everything that talks to the user sees it. GUI thread.
class SpeechOutput
{
public:
    virtual ~SpeechOutput() = default;

    // Stops what is being spoken, speaks the text and calls completion once when speaking ends (never after
    // a stop).
    virtual void speak(const QString &text, std::function<void()> completion = {}) = 0;
    // Silences everything at once; the stopped utterance's completion is never called.
    virtual void stop() = 0;
};

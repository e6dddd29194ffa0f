#pragma once

#include "SpeechOutput.h"

#include <functional>
#include <utility>

// Speech that passes on only while a condition holds (the user's speak-aloud choice); otherwise the text is
// dropped and its completion runs at once, so whoever waits for the end of speaking goes on. Stopping always
// passes on.
class ConditionalSpeech : public SpeechOutput
{
public:
    ConditionalSpeech(SpeechOutput &speech, std::function<bool()> allowed)
        : m_speech(speech)
        , m_allowed(std::move(allowed))
    {}

    void speak(const QString &text, std::function<void()> completion = {}) override
    {
        if (m_allowed())
            m_speech.speak(text, std::move(completion));
        else if (completion)
            completion();
    }
    void stop() override { m_speech.stop(); }

private:
    SpeechOutput &m_speech;
    std::function<bool()> m_allowed;
};

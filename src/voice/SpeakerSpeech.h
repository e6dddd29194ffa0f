#pragma once

#include "Lazy.h"
#include "SpeechOutput.h"

class Speaker;

// Speech through the companion's speaker, which is made on first use: speaking makes it, stopping leaves a
// speaker that does not exist yet unmade, since it has nothing to silence.
class SpeakerSpeech : public SpeechOutput
{
public:
    explicit SpeakerSpeech(Lazy<Speaker> &speaker);

    void speak(const QString &text, std::function<void()> completion = {}) override;
    void stop() override;

private:
    Lazy<Speaker> &m_speaker;
};

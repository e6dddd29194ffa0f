/*
 * Hands text and completion on to the lazily made speaker, whose rules decide when the completion
 * runs.
 */
#include "SpeakerSpeech.h"

#include "Speaker.h"

SpeakerSpeech::SpeakerSpeech(Lazy<Speaker> &speaker)
    : m_speaker(speaker)
{}

void SpeakerSpeech::speak(const QString &text, std::function<void()> completion)
{
    m_speaker->say(text, std::move(completion));
}

void SpeakerSpeech::stop()
{
    if (m_speaker.made())
        m_speaker->stop();
}

#pragma once

#include "SystemVoice.h"

#include <QStringList>

// Records what it is asked to say; a test ends the speech with finishSpeaking().
class FakeSystemVoice : public SystemVoice
{
    Q_OBJECT

public:
    using SystemVoice::SystemVoice;

    void speak(const QString &text, const QString &locale) override
    {
        spoken.append(text);
        locales.append(locale);
        speaking = true;
    }
    void stop() override { speaking = false; }
    bool isSpeaking() const override { return speaking; }
    void finishSpeaking()
    {
        speaking = false;
        Q_EMIT finished();
    }

    QStringList spoken;
    QStringList locales;
    bool speaking = false;
};

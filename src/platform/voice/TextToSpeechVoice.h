#pragma once

#include "SystemVoice.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QTextToSpeech>

#include <memory>
#include <optional>

// The system voice through Qt TextToSpeech (speech-dispatcher or flite), made on first use. flite keeps its voices
// process-wide and synthesises in the engine's own thread, which goes on after a stop until the sentence is
// synthesised: a sentence asked for after a stop waits for that end, so two syntheses never share a voice. For the
// same reason the app has one system voice.
class TextToSpeechVoice : public SystemVoice
{
    Q_OBJECT

public:
    explicit TextToSpeechVoice(QObject *parent = nullptr);
    ~TextToSpeechVoice() override;

    void speak(const QString &text, const QString &locale) override;
    void stop() override;
    bool isSpeaking() const override;

    // The locale to speak in for a speech locale identifier: the same locale, else the first of the
    // same language (its first two letters), else the first English one; none when nothing fits.
    static std::optional<QLocale> chooseLocale(const QString &speech, const QList<QLocale> &available);

Q_SIGNALS:
    // The engine has begun to speak the text.
    void started();

private:
    QTextToSpeech &engine();
    void engineStateChanged(QTextToSpeech::State state);
    void sayNow();

    std::unique_ptr<QTextToSpeech> m_engine;
    QString m_text;
    QString m_locale;
    bool m_speaking = false; // an utterance asked for has not ended or been stopped
    bool m_busy = false;     // the engine has an utterance of ours it has not ended
    bool m_begun = false;    // that utterance has begun to sound
    bool m_draining = false; // that utterance was stopped and the engine has not ended it yet
};

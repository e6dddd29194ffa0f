#pragma once

#include "SystemVoice.h"

#include <QList>
#include <QLocale>

#include <memory>
#include <optional>

class QTextToSpeech;

// The system voice through Qt TextToSpeech (speech-dispatcher or flite), made on first use.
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

    std::unique_ptr<QTextToSpeech> m_engine;
    bool m_speaking = false;
};

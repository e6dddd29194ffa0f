#pragma once

#include <QObject>
#include <QString>

// The operating system's own text-to-speech voice.
class SystemVoice : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SystemVoice() override = default;

    // Speaks the text in the voice chosen for the speech locale (such as "en-US").
    virtual void speak(const QString &text, const QString &locale) = 0;
    // Stops at once; no finished() follows.
    virtual void stop() = 0;
    virtual bool isSpeaking() const = 0;

Q_SIGNALS:
    // The text has been spoken to its end (or speaking failed).
    void finished();
};

#pragma once

#include "Listener.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class AudioInput;
class Clock;
class Defaults;
class DictationHints;
class SpeechRecognizer;

// What the running application's dictations use: a microphone of their own, the recogniser on this
// computer (US English; other languages fall back to it), the speech locale of the language in effect and
// the shared hint words. Every place that takes speech makes its listener here.
class DictationServices
{
public:
    using InputFactory = std::function<std::shared_ptr<AudioInput>()>;

    // clock, defaults and hints outlive this object and every listener made here. Without a recogniser, the
    // PocketSphinx one with Debian's model; without an input factory, the default microphone.
    DictationServices(Clock &clock, Defaults &defaults, DictationHints &hints,
                      std::shared_ptr<SpeechRecognizer> recognizer = {}, InputFactory makeInput = {});
    ~DictationServices();

    // The locale that has a recogniser here.
    static const QString recognizerLocale;

    // The names of the council in force, the first of the hint words.
    static QStringList councilNames(const Defaults &defaults);

    // The recogniser for a speech locale; null for any but recognizerLocale.
    SpeechRecognizer *recognizer(const QString &locale) const;
    // The services of one listener, with a fresh input.
    Listener::Services services() const;
    // A new listener; its owner sets the callbacks and starts it.
    std::unique_ptr<Listener> makeListener(QObject *parent = nullptr) const;

private:
    Clock &m_clock;
    Defaults &m_defaults;
    DictationHints &m_hints;
    std::shared_ptr<SpeechRecognizer> m_recognizer;
    InputFactory m_makeInput;
};

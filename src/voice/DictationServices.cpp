/*
 * Puts together what a Listener needs: a new input from the factory, the shared recogniser, the
 * speech locale and the hint words. makeListener() passes the bundle from services() straight to a
 * new Listener, so two listeners share the engine but not the factory call that gave them their
 * input.
 */
#include "DictationServices.h"

#include "Council.h"
#include "Defaults.h"
#include "Language.h"
#include "MicrophoneInput.h"
#include "PocketSphinxRecognizer.h"

const QString DictationServices::recognizerLocale = QStringLiteral("en-US");

DictationServices::DictationServices(Clock &clock, Defaults &defaults, DictationHints &hints,
                                     std::shared_ptr<SpeechRecognizer> recognizer, InputFactory makeInput)
    : m_clock(clock)
    , m_defaults(defaults)
    , m_hints(hints)
    , m_recognizer(recognizer ? std::move(recognizer) : std::make_shared<PocketSphinxRecognizer>())
    , m_makeInput(makeInput ? std::move(makeInput) : InputFactory([] { return std::make_shared<MicrophoneInput>(); }))
{}

DictationServices::~DictationServices() = default;

QStringList DictationServices::councilNames(const Defaults &defaults)
{
    QStringList names;
    for (const Council::Member &member : Council::members(defaults))
        names << member.name;
    return names;
}

// The match is exact: "en-GB" gives null, and Listener then asks again for "en-US".
SpeechRecognizer *DictationServices::recognizer(const QString &locale) const
{
    return locale == recognizerLocale ? m_recognizer.get() : nullptr;
}

Listener::Services DictationServices::services() const
{
    // The listeners keep the recogniser alive through these functions, so it may go before they do.
    std::shared_ptr<SpeechRecognizer> engine = m_recognizer;
    // The locale function captures this pointer rather than the object itself, and looks the
    // language up at each call, so a language change counts from the next dictation.
    Defaults *defaults = &m_defaults;
    return Listener::Services{
        m_clock,
        m_makeInput(),
        [engine](const QString &locale) -> SpeechRecognizer * {
            return locale == recognizerLocale ? engine.get() : nullptr;
        },
        [defaults] { return AppLanguage::current(*defaults).speech; },
        m_hints,
    };
}

std::unique_ptr<Listener> DictationServices::makeListener(QObject *parent) const
{
    return std::make_unique<Listener>(services(), parent);
}

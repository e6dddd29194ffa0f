#include "TextToSpeechVoice.h"

#include <QTextToSpeech>

#include <utility>

TextToSpeechVoice::TextToSpeechVoice(QObject *parent)
    : SystemVoice(parent)
{}

TextToSpeechVoice::~TextToSpeechVoice()
{
    m_speaking = false;
    if (m_engine)
        m_engine->stop();
}

QTextToSpeech &TextToSpeechVoice::engine()
{
    if (!m_engine) {
        m_engine = std::make_unique<QTextToSpeech>();
        connect(m_engine.get(), &QTextToSpeech::stateChanged, this, &TextToSpeechVoice::engineStateChanged);
    }
    return *m_engine;
}

void TextToSpeechVoice::engineStateChanged(QTextToSpeech::State state)
{
    if (state == QTextToSpeech::Speaking) {
        m_begun = true;
        if (m_speaking && !m_draining)
            Q_EMIT started();
        return;
    }
    // The engine leaves Ready only once it speaks, so a Ready that ends an utterance comes after its Speaking.
    const bool ended = state == QTextToSpeech::Error || (state == QTextToSpeech::Ready && m_begun);
    if (!ended || !m_busy)
        return;
    m_busy = false;
    m_begun = false;
    if (std::exchange(m_draining, false)) {
        // The stopped utterance is over in the engine; the one asked for meanwhile starts now.
        if (m_speaking)
            sayNow();
        return;
    }
    if (m_speaking) {
        m_speaking = false;
        Q_EMIT finished();
    }
}

std::optional<QLocale> TextToSpeechVoice::chooseLocale(const QString &speech, const QList<QLocale> &available)
{
    const QString wanted = speech;
    const QString language = speech.left(2);
    for (const QLocale &locale : available)
        if (locale.bcp47Name() == wanted || locale.name() == QString(wanted).replace(u'-', u'_'))
            return locale;
    for (const QLocale &locale : available)
        if (locale.bcp47Name().startsWith(language))
            return locale;
    for (const QLocale &locale : available)
        if (locale.bcp47Name().startsWith(u"en"))
            return locale;
    return std::nullopt;
}

void TextToSpeechVoice::speak(const QString &text, const QString &locale)
{
    m_text = text;
    m_locale = locale;
    m_speaking = true;
    // A stopped utterance may still be synthesising in the engine's thread; the next starts once it is over.
    if (!m_draining)
        sayNow();
}

void TextToSpeechVoice::sayNow()
{
    QTextToSpeech &tts = engine();
    if (const auto chosen = chooseLocale(m_locale, tts.availableLocales()))
        tts.setLocale(*chosen);
    tts.setRate(0.0); // the platform's normal speaking rate
    if (m_text.trimmed().isEmpty() || tts.state() == QTextToSpeech::Error) {
        m_speaking = false;
        Q_EMIT finished();
        return;
    }
    m_busy = true;
    m_begun = false;
    tts.say(m_text);
    if (tts.state() == QTextToSpeech::Error) {
        m_busy = false;
        m_speaking = false;
        Q_EMIT finished();
    }
}

void TextToSpeechVoice::stop()
{
    m_speaking = false;
    if (!m_engine)
        return;
    // The engine's stop comes after the synthesis under way, whose Ready is then the stopped utterance's, not the
    // next one's.
    if (m_busy)
        m_draining = true;
    m_engine->stop();
}

bool TextToSpeechVoice::isSpeaking() const
{
    return m_speaking;
}

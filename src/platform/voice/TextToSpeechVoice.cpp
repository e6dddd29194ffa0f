#include "TextToSpeechVoice.h"

#include <QTextToSpeech>

TextToSpeechVoice::TextToSpeechVoice(QObject *parent)
    : SystemVoice(parent)
{
}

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
        connect(m_engine.get(), &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            if (m_speaking && state == QTextToSpeech::Speaking)
                Q_EMIT started();
            if (m_speaking && (state == QTextToSpeech::Ready || state == QTextToSpeech::Error)) {
                m_speaking = false;
                Q_EMIT finished();
            }
        });
    }
    return *m_engine;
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
    QTextToSpeech &tts = engine();
    if (const auto chosen = chooseLocale(locale, tts.availableLocales()))
        tts.setLocale(*chosen);
    tts.setRate(0.0); // the platform's normal speaking rate
    m_speaking = true;
    tts.say(text);
    if (tts.state() == QTextToSpeech::Error) {
        m_speaking = false;
        Q_EMIT finished();
    }
}

void TextToSpeechVoice::stop()
{
    m_speaking = false;
    if (m_engine)
        m_engine->stop();
}

bool TextToSpeechVoice::isSpeaking() const
{
    return m_speaking;
}

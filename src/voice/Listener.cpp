/*
 * Runs one dictation at a time: start() queues run(), which checks the device and the recogniser
 * and lets begin() open both. Audio goes to the recognition task and to an EnergyGate, whose
 * answers are queued back to resultArrived() and heard(). A pause leads to finish(), which closes
 * the input and leaves a short time for the last words before deliver() emits the text. stop()
 * raises the session number, so whatever is still queued from an earlier dictation is dropped on
 * arrival.
 */
#include "Listener.h"

#include "AudioInput.h"
#include "Clock.h"
#include "DictationHints.h"
#include "Log.h"

#include <QPointer>
#include <QRegularExpression>

#include <chrono>

using namespace std::chrono_literals;

Listener::Listener(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{}

Listener::~Listener()
{
    // Releases the microphone and the recognition without any callback.
    m_idleTimer.reset();
    m_silenceTimer.reset();
    if (m_services.input)
        m_services.input->close();
    m_recognition.reset();
}

// Both spellings are replaced wherever they occur and in any letter case; the rest of the text
// stays as recognised.
QString Listener::corrected(const QString &text)
{
    static const QRegularExpression spaced(QStringLiteral("dusa orlin"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression slashed(QStringLiteral("dusa/orlin"), QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    result.replace(spaced, QStringLiteral("Torvanel"));
    result.replace(slashed, QStringLiteral("Torvanel"));
    return result;
}

void Listener::start()
{
    QPointer<Listener> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->run();
        },
        Qt::QueuedConnection);
}

void Listener::run()
{
    // The council's names are taken at the first dictation, whether or not it gets to listen.
    m_services.hints.vocabulary();
    // On Linux nothing grants or withholds the microphone; without an input device there is none to use.
    if (!m_services.input || !m_services.input->hasDevice()) {
        giveUp(DictationProblem::Permission);
        return;
    }
    SpeechRecognizer *engine = recognizer();
    if (!engine || !engine->isAvailable()) {
        giveUp(DictationProblem::Unavailable);
        return;
    }
    // Reset here and not in begin(), because the retry in resultArrived() also goes through
    // begin() and must not earn another retry.
    m_triedServer = false;
    if (begin(*engine, true)) {
        stop();
        giveUp(DictationProblem::Microphone);
    }
}

SpeechRecognizer *Listener::recognizer() const
{
    if (!m_services.recognizers)
        return nullptr;
    // The language's own recogniser comes first, then the US English one; the result is null only
    // when both are missing.
    const QString locale = m_services.speechLocale ? m_services.speechLocale() : QStringLiteral("en-US");
    if (SpeechRecognizer *engine = m_services.recognizers(locale))
        return engine;
    return m_services.recognizers(QStringLiteral("en-US"));
}

std::optional<QString> Listener::begin(SpeechRecognizer &engine, bool onDevice)
{
    // Releases the input before it is opened again and gives this attempt a session number of its
    // own.
    stop();
    setTranscript({});
    setUnavailableReason(std::nullopt);

    SpeechRecognizer::Request request;
    request.contextualStrings = m_services.hints.vocabulary();
    if (onDevice && engine.supportsOnDeviceRecognition()) {
        // Words from the screen go only into a request that must stay on the device; any other
        // request carries the vocabulary alone.
        request.contextualStrings += m_services.hints.screenContext();
        request.requiresOnDevice = true;
    } else {
        request.requiresOnDevice = false;
    }
    m_heardVoice = false;
    m_lastVoiced = QDateTime();

    // Must be read after stop() has raised it, or every result of this attempt would look
    // outdated.
    const quint64 session = m_session;
    QPointer<Listener> self(this);
    std::shared_ptr<RecognitionTask> task =
        engine.recognize(request, [self, session](const RecognitionTask::Result &result) {
            // The recogniser's thread: only hand the result over.
            QMetaObject::invokeMethod(
                self.data(),
                [self, session, result] {
                    if (self)
                        self->resultArrived(session, result);
                },
                Qt::QueuedConnection);
        });

    // A new gate for each attempt, so the background level is learnt afresh. It is shared because
    // a std::function needs a callable that can be copied.
    auto gate = std::make_shared<EnergyGate>();
    const auto error = m_services.input->open([self, session, task, gate](const float *samples, qsizetype frames) {
        // The audio thread: feed the recogniser and the dictation's own gate, nothing else.
        task->append(samples, frames);
        if (const auto reading = gate->read(samples, frames)) {
            const EnergyGate::Reading value = *reading;
            QMetaObject::invokeMethod(
                self.data(),
                [self, session, value] {
                    if (self)
                        self->heard(session, value);
                },
                Qt::QueuedConnection);
        }
    });
    if (error) {
        // A start that failed may leave its tap on the input; release it so that the next start finds
        // the input free.
        m_services.input->close();
        task->cancel();
        return error;
    }

    setListening(true);
    // With giveUpAfter at 1.5 the timer runs 1500 ms. It isn't restarted by speech: its timeout
    // does nothing once there is a transcript. A retry on the server starts the full time again.
    if (giveUpAfter) {
        m_idleTimer = m_services.clock.createTimer();
        m_idleTimer->setSingleShot(true);
        connect(m_idleTimer.get(), &Timer::timeout, this, [this] {
            if (m_listening && m_transcript.isEmpty())
                giveUp(DictationProblem::NothingHeard);
        });
        m_idleTimer->start(std::chrono::milliseconds(qint64(*giveUpAfter * 1000)));
    }
    m_recognition = std::move(task);
    return std::nullopt;
}

void Listener::heard(quint64 session, EnergyGate::Reading reading)
{
    // While finishing, readings are ignored too, so the level stays at the 0 that finish() set.
    if (session != m_session || !m_listening || m_finishing)
        return;
    setLevel(reading.level);
    const QDateTime now = m_services.clock.now();
    if (reading.voiced) {
        m_lastVoiced = now;
        m_heardVoice = true;
        return;
    }
    // The voice gate ends a dictation only after both a voiced reading and some text. With the
    // last voice at 10.0 s, an unvoiced reading at 10.7 s changes nothing and one at 10.8 s
    // finishes.
    if (!holdToTalk && m_heardVoice && !m_transcript.isEmpty() &&
        (!m_lastVoiced.isValid() || m_lastVoiced.msecsTo(now) >= 800))
        finish();
}

void Listener::resultArrived(quint64 session, const RecognitionTask::Result &result)
{
    if (session != m_session || !m_listening)
        return;
    // An empty result keeps the text that came before. New text restarts the silence timer, except
    // while finishing, when the dictation is already ending.
    if (!result.text.isEmpty()) {
        setTranscript(corrected(result.text));
        if (!m_finishing)
            armSilenceTimer();
    }
    if (!result.error && !result.isFinal)
        return;
    // Text wins over an error: words already recognised are delivered even if the recogniser fails
    // afterwards.
    if (!m_transcript.isEmpty()) {
        deliver();
    } else if (m_finishing) {
        stop();
    } else if (result.error) {
        Log::write(QStringLiteral("speech recognition failed: ") + result.error->domain + u' ' +
                   QString::number(result.error->code));
        // The first failure without text starts over without requiring on-device recognition; a
        // second one finds m_triedServer set and gives up.
        SpeechRecognizer *engine = m_triedServer ? nullptr : recognizer();
        if (engine) {
            m_triedServer = true;
            if (begin(*engine, false))
                giveUp(DictationProblem::Microphone);
        } else {
            giveUp(DictationProblem::NotWorking);
        }
    }
}

void Listener::armSilenceTimer()
{
    if (holdToTalk)
        return;
    // Replacing the timer destroys the old one, so the 1000 ms count from the latest text. This
    // ends a dictation even where the gate hears steady noise as voice.
    m_silenceTimer = m_services.clock.createTimer();
    m_silenceTimer->setSingleShot(true);
    connect(m_silenceTimer.get(), &Timer::timeout, this, [this] { finish(); });
    m_silenceTimer->start(1000ms);
}

void Listener::finish()
{
    if (!m_listening || m_finishing)
        return;
    // Set first, so that a second pause signal cannot finish twice. Closing the input ends the
    // audio, and endAudio(), unlike cancel(), leaves the task open for its last result.
    m_finishing = true;
    m_silenceTimer.reset();
    m_services.input->close();
    if (m_recognition)
        m_recognition->endAudio();
    setLevel(0);
    const quint64 session = m_session;
    m_services.clock.singleShot(800ms, this, [this, session] {
        // If the final result arrived within the 800 ms, its deliver() has already raised the
        // session and this call does nothing.
        if (session == m_session && m_finishing)
            deliver();
    });
}

void Listener::deliver()
{
    const QString text = m_transcript;
    stop();
    // With holdToTalk an empty text is still reported; otherwise a dictation without words ends
    // silently here.
    if (text.isEmpty() && !holdToTalk)
        return;
    // A receiver may delete this listener: nothing here is touched afterwards.
    Q_EMIT finished(text);
}

void Listener::giveUp(DictationProblem reason)
{
    // When run() gives up before anything was opened there is nothing to stop.
    if (m_listening)
        stop();
    setUnavailableReason(reason);
    Log::write(QStringLiteral("listener stopped: ") + dictationProblemName(reason));
    Q_EMIT gaveUp(reason);
}

void Listener::endHold()
{
    // Nothing happens while finishing, because the delivery is already on its way.
    if (m_listening && !m_finishing)
        finish();
    else if (!m_listening)
        Q_EMIT finished(m_transcript);
}

// Keeps the transcript and the reason; begin() clears them. It may be called when nothing runs,
// and then still raises the session.
void Listener::stop()
{
    m_idleTimer.reset();
    m_finishing = false;
    setLevel(0);
    m_silenceTimer.reset();
    // Always release the input, running or not, so that no tap outlives its dictation.
    if (m_services.input)
        m_services.input->close();
    if (m_recognition)
        m_recognition->cancel();
    m_recognition.reset();
    ++m_session;
    setListening(false);
}

void Listener::setTranscript(const QString &text)
{
    if (text == m_transcript)
        return;
    m_transcript = text;
    Q_EMIT transcriptChanged();
}

void Listener::setListening(bool listening)
{
    if (listening == m_listening)
        return;
    m_listening = listening;
    Q_EMIT listeningChanged();
}

void Listener::setLevel(float level)
{
    // Equal values emit nothing, so the repeated resets to 0 don't wake the views.
    if (level == m_level)
        return;
    m_level = level;
    Q_EMIT levelChanged();
}

void Listener::setUnavailableReason(std::optional<DictationProblem> reason)
{
    if (reason == m_unavailableReason)
        return;
    m_unavailableReason = reason;
    Q_EMIT unavailableReasonChanged();
}

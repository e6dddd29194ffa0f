#pragma once

#include "DictationProblem.h"
#include "EnergyGate.h"
#include "SpeechRecognizer.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class AudioInput;
class Clock;
class DictationHints;
class Timer;

// The one dictation component: opens the microphone, streams it to the speech recogniser, publishes
// the running transcript and the input level, decides by itself when the user has finished speaking
// (the voice gate and the silence timer) and hands the final text to its owner. Every place that
// takes speech creates its own. GUI thread; audio and recognition results come back to it queued.
class Listener : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString transcript READ transcript NOTIFY transcriptChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)
    Q_PROPERTY(float level READ level NOTIFY levelChanged)

public:
    // The recogniser for a speech locale identifier such as "en-US"; null when there is none.
    using RecognizerSource = std::function<SpeechRecognizer *(const QString &locale)>;

    struct Services
    {
        Clock &clock;
        std::shared_ptr<AudioInput> input; // kept for the listener's whole life
        RecognizerSource recognizers;
        std::function<QString()> speechLocale; // the language's speech locale; "en-US" when unset
        DictationHints &hints;                 // the hint words; outlives the listener
    };

    explicit Listener(Services services, QObject *parent = nullptr);
    ~Listener() override;

    QString transcript() const { return m_transcript; }
    bool listening() const { return m_listening; }
    // Why the last dictation gave up; none once a new one begins.
    std::optional<DictationProblem> unavailableReason() const { return m_unavailableReason; }
    float level() const { return m_level; }

    // Give up when no word was recognised this many seconds after the start.
    std::optional<double> giveUpAfter;
    // The owner ends the dictation itself (a held key); pauses never end it.
    bool holdToTalk = false;

    // Begins a dictation once control returns to the event loop; restarts a running one.
    Q_INVOKABLE void start();
    // Ends the dictation at once, delivering nothing and emitting neither finished nor gaveUp.
    Q_INVOKABLE void stop();
    // Ends a hold-to-talk dictation: finished follows with the final text, at once when none is running.
    void endHold();

    // The maker's name in its written form.
    static QString corrected(const QString &text);

Q_SIGNALS:
    // The final text of a dictation, once per dictation.
    void finished(const QString &text);
    // The listener gave up, with the reason.
    void gaveUp(DictationProblem reason);
    void transcriptChanged();
    void listeningChanged();
    void unavailableReasonChanged();
    void levelChanged();

private:
    void run();
    SpeechRecognizer *recognizer() const;
    std::optional<QString> begin(SpeechRecognizer &recognizer, bool onDevice);
    void heard(quint64 session, EnergyGate::Reading reading);
    void resultArrived(quint64 session, const RecognitionTask::Result &result);
    void armSilenceTimer();
    void finish();
    void deliver();
    void giveUp(DictationProblem reason);
    void setTranscript(const QString &text);
    void setListening(bool listening);
    void setLevel(float level);
    void setUnavailableReason(std::optional<DictationProblem> reason);

    Services m_services;
    QString m_transcript;
    bool m_listening = false;
    std::optional<DictationProblem> m_unavailableReason;
    float m_level = 0;
    std::unique_ptr<Timer> m_idleTimer;
    std::unique_ptr<Timer> m_silenceTimer;
    bool m_triedServer = false;
    std::shared_ptr<RecognitionTask> m_recognition;
    QDateTime m_lastVoiced; // invalid: the distant past
    bool m_heardVoice = false;
    bool m_finishing = false;
    quint64 m_session = 0; // raised by every begin and stop; late audio and results of another are dropped
};

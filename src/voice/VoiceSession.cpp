#include "VoiceSession.h"

#include "Clock.h"
#include "Listener.h"
#include "VoiceChat.h"

#include <QPointer>

VoiceSession::VoiceSession(Clock &clock, std::unique_ptr<Listener> listener, VoiceChat &chat, Speak speak,
                           std::function<void()> stopSpeaking, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_listener(std::move(listener))
    , m_chat(chat)
    , m_speak(std::move(speak))
    , m_stopSpeaking(std::move(stopSpeaking))
{
    // Hands-free: pauses end a turn, and the listener waits for as long as the user takes.
    m_listener->holdToTalk = false;
    m_listener->giveUpAfter.reset();
    connect(m_listener.get(), &Listener::transcriptChanged, this, [this] {
        if (m_state == State::Listening)
            setHeard(m_listener->transcript());
    });
    // Each turn's words; a turn the user ended delivers nothing, as the listener drops what a stopped dictation
    // still hears.
    connect(m_listener.get(), &Listener::finished, this, &VoiceSession::send);
}

VoiceSession::~VoiceSession() = default;

void VoiceSession::listen()
{
    if (m_ended)
        return;
    ++m_turn;
    setHeard(QString());
    setState(State::Listening);
    m_listener->start();
    // Each turn's check looks at the state and the reason as they are when it fires.
    m_clock.singleShot(availabilityCheck, this, [this] {
        const std::optional<DictationProblem> reason = m_listener->unavailableReason();
        if (reason && m_state == State::Listening)
            setState(State::Error, Failure{*reason, std::nullopt});
    });
}

void VoiceSession::send(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (m_ended)
        return;
    if (trimmed.isEmpty()) {
        listen();
        return;
    }
    setHeard(trimmed);
    setState(State::Thinking);
    ask(trimmed);
}

// The session's owner keeps it alive until end(); a reply that comes after the session is gone or ended is
// dropped unspoken.
QCoro::Task<> VoiceSession::ask(QString text)
{
    QPointer<VoiceSession> self(this);
    VoiceChat &chat = m_chat;
    const std::optional<QString> answer = co_await chat.send(std::move(text));
    if (!self || self->m_ended)
        co_return;
    if (!answer) {
        self->setState(State::Error, Failure{std::nullopt, chat.error()});
        co_return;
    }
    self->m_reply = *answer;
    Q_EMIT self->replyChanged();
    self->setState(State::Speaking);
    const quint64 turn = self->m_turn;
    self->m_speak(*answer, [self, turn] {
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, turn] {
                if (self && self->m_state == State::Speaking && self->m_turn == turn)
                    self->listen();
            },
            Qt::QueuedConnection);
    });
}

void VoiceSession::end()
{
    m_ended = true;
    m_listener->stop();
    m_stopSpeaking();
    m_chat.summariseCurrentThread();
}

void VoiceSession::tapOrb()
{
    switch (m_state) {
    case State::Starting:
    case State::Thinking:
        break;
    case State::Listening:
        m_listener->stop();
        setState(State::Paused);
        break;
    case State::Speaking:
        m_stopSpeaking();
        listen();
        break;
    case State::Paused:
    case State::Error:
        listen();
        break;
    }
}

void VoiceSession::setState(State state, std::optional<Failure> failure)
{
    if (state == m_state && failure == m_failure)
        return;
    m_state = state;
    m_failure = std::move(failure);
    Q_EMIT stateChanged();
}

void VoiceSession::setHeard(const QString &heard)
{
    if (heard == m_heard)
        return;
    m_heard = heard;
    Q_EMIT heardChanged();
}

#pragma once

#include "ChatError.h"
#include "DictationProblem.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class Listener;
class VoiceChat;

// One hands-free spoken conversation with the companion: listens, sends each finished utterance as a chat
// request, has the reply spoken by its owner and listens again, turn after turn, until it is ended. Work that
// arrives late (a dictation or a speech completion of a turn the session has left, a reply after the end)
// changes nothing. GUI thread only.
class VoiceSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString heard READ heard NOTIFY heardChanged)
    Q_PROPERTY(QString reply READ reply NOTIFY replyChanged)

public:
    enum class State { Starting, Listening, Thinking, Speaking, Paused, Error };
    Q_ENUM(State)

    // Why the session is in its error state: the dictation's problem, the chat's error, or neither when a turn
    // simply got no answer. The view chooses the words.
    struct Failure
    {
        std::optional<DictationProblem> dictation;
        std::optional<Chat::Error> chat;

        bool operator==(const Failure &other) const = default;
    };

    // Speaks the text and then calls the completion once, also when speaking was abandoned, but never after
    // stopSpeaking.
    using Speak = std::function<void(const QString &text, std::function<void()> done)>;

    // How long after a listening turn starts the dictation's unavailable reason is looked at.
    static constexpr std::chrono::milliseconds availabilityCheck{400};

    VoiceSession(Clock &clock, std::unique_ptr<Listener> listener, VoiceChat &chat, Speak speak,
                 std::function<void()> stopSpeaking, QObject *parent = nullptr);
    ~VoiceSession() override;

    State state() const { return m_state; }
    // The reason of the error state; none in other states.
    std::optional<Failure> failure() const { return m_failure; }
    QString heard() const { return m_heard; }
    QString reply() const { return m_reply; }
    bool isEnded() const { return m_ended; }
    Listener &listener() const { return *m_listener; }

    // Begins (or begins again) a listening turn; nothing once ended.
    Q_INVOKABLE void listen();
    // Ends the conversation for good: stops listening and speech and has the thread summarised.
    Q_INVOKABLE void end();
    // The orb was tapped: pause, cut in on the voice, or try again, by the state.
    Q_INVOKABLE void tapOrb();

Q_SIGNALS:
    void stateChanged();
    void heardChanged();
    void replyChanged();

private:
    void send(const QString &text);
    QCoro::Task<> ask(QString text);
    void setState(State state, std::optional<Failure> failure = std::nullopt);
    void setHeard(const QString &heard);

    Clock &m_clock;
    std::unique_ptr<Listener> m_listener;
    VoiceChat &m_chat;
    Speak m_speak;
    std::function<void()> m_stopSpeaking;
    State m_state = State::Starting;
    std::optional<Failure> m_failure;
    QString m_heard;
    QString m_reply;
    bool m_ended = false;
    quint64 m_turn = 0; // raised by every listening turn; callbacks of an older turn are dropped
};

#pragma once

#include "FieldDictation.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ChatStore;
class Listener;

// The talk bar under every page but the chat page: one line to the companion, typed or said. Sending switches
// to the chat page, where the exchange shows, and sends the words as a new message of the current thread.
// It keeps only what lives while the bar is on screen: the text, the dictation and the pointer and focus.
class ChatBarModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY placeholderChanged)
    Q_PROPERTY(QString micHelp READ micHelp NOTIFY listeningChanged)
    Q_PROPERTY(bool micAvailable READ micAvailable CONSTANT)
    Q_PROPERTY(bool sendShown READ sendShown NOTIFY textChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(bool hovering READ hovering WRITE setHovering NOTIFY litChanged)
    Q_PROPERTY(bool focused READ focused WRITE setFocused NOTIFY litChanged)
    Q_PROPERTY(bool lit READ lit NOTIFY litChanged)
    Q_PROPERTY(bool callAvailable READ callAvailable CONSTANT)
    Q_PROPERTY(bool callActive READ callActive NOTIFY callChanged)
    Q_PROPERTY(QString callHelp READ callHelp NOTIFY callChanged)

public:
    struct Services
    {
        ChatStore &chat;
        std::function<void()> openChat;                         // shows the chat page
        std::function<void(const QString &)> speak;             // speaks a reply when voice is on
        std::function<std::unique_ptr<Listener>()> newListener; // none hides the microphone
        std::function<bool()> callActive;                       // the live call is connecting or live
        std::function<void()> startCall;                        // none hides the call button
        std::function<void()> endCall;
        std::function<void()> prepareCall = {}; // the pointer rests on the call button: the call may start soon
    };

    // Dictation that hears no word for this long gives up.
    static constexpr double giveUpSeconds = 12;

    explicit ChatBarModel(Services services, QObject *parent = nullptr);
    ~ChatBarModel() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool listening() const { return m_dictation.listening(); }
    QString placeholder() const;
    QString micHelp() const;
    bool micAvailable() const { return m_dictation.available(); }
    // Whether the text holds anything besides spaces and tabs.
    bool sendShown() const;
    bool sending() const;
    bool hovering() const { return m_hovering; }
    void setHovering(bool hovering);
    bool focused() const { return m_focused; }
    void setFocused(bool focused);
    bool lit() const;
    bool callAvailable() const { return bool(m_startCall); }
    bool callActive() const;
    QString callHelp() const;

    // The microphone: starts a dictation, or stops the running one without sending.
    Q_INVOKABLE void toggleVoice();
    // Return and the send button: sends the text unless it is blank or a reply is still awaited.
    Q_INVOKABLE bool send();
    // The call button: ends a call that is connecting or live, else starts one.
    Q_INVOKABLE void toggleCall();
    // The pointer came onto the call button (or left it): a call that may start soon is readied.
    Q_INVOKABLE void callHovered(bool hovered);
    // The dictation running, for tests and the view's level; null while none runs.

Q_SIGNALS:
    void textChanged();
    void listeningChanged();
    void placeholderChanged();
    void sendingChanged();
    void litChanged();
    // The call started, connected or ended: the owner relays the call's changes here.
    void callChanged();

private:
    bool sendText(const QString &text);
    QCoro::Task<> exchange(QString text);
    void setMicNote(std::optional<DictationProblem> note);

    ChatStore &m_chat;
    std::function<void()> m_openChat;
    std::function<void(const QString &)> m_speak;
    std::function<bool()> m_callActive;
    std::function<void()> m_startCall;
    std::function<void()> m_endCall;
    std::function<void()> m_prepareCall;

    FieldDictation m_dictation;
    QString m_text;
    std::optional<DictationProblem> m_micNote;
    bool m_hovering = false;
    bool m_focused = false;
};

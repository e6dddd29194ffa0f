/*
 * Joins typed text, dictation and the call button to the chat store and to the functions the owner
 * passes in. Typed and heard words both land in setText(), and both ways of sending meet in
 * sendText(), which clears the bar, opens the chat and starts exchange(). That coroutine waits for
 * the reply and has it spoken. Several signals are sent together because the placeholder and the
 * lit state are derived from other state.
 */
#include "ChatBarModel.h"

#include "ChatStore.h"
#include "Language.h"

#include <QPointer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

ChatBarModel::ChatBarModel(Services services, QObject *parent)
    : QObject(parent)
    , m_chat(services.chat)
    , m_openChat(std::move(services.openChat))
    , m_speak(std::move(services.speak))
    , m_callActive(std::move(services.callActive))
    , m_startCall(std::move(services.startCall))
    , m_endCall(std::move(services.endCall))
    , m_prepareCall(std::move(services.prepareCall))
    , m_dictation(this, std::move(services.newListener), giveUpSeconds,
                  {.listening =
                       [this](bool on) {
                           // The placeholder and lit() both depend on listening, so they are
                           // announced with it. A new start also drops the note about the last
                           // dictation's problem.
                           Q_EMIT listeningChanged();
                           Q_EMIT placeholderChanged();
                           Q_EMIT litChanged();
                           if (on)
                               setMicNote(std::nullopt);
                       },
                   .heard = [this](const QString &heard) { setText(heard); },
                   .finished = [this](const QString &heard) { sendText(heard); },
                   .stopped = [this](DictationProblem reason) { setMicNote(reason); }})
{
    connect(&m_chat, &ChatStore::sendingChanged, this, [this] {
        Q_EMIT sendingChanged();
        Q_EMIT litChanged();
    });
}

ChatBarModel::~ChatBarModel() = default;

void ChatBarModel::setText(const QString &text)
{
    if (text == m_text)
        return;
    const bool wasEmpty = m_text.isEmpty();
    m_text = text;
    Q_EMIT textChanged();
    // lit() depends only on whether there is text, so going from "a" to "ab" sends no litChanged.
    if (wasEmpty != m_text.isEmpty())
        Q_EMIT litChanged();
    // New text means the user has moved on, so an old microphone problem must not return once the
    // field is empty again.
    setMicNote(std::nullopt);
}

QString ChatBarModel::placeholder() const
{
    if (listening())
        return ::tr("Listening…");
    if (m_micNote)
        return dictationProblemText(*m_micNote);
    return ::tr("Talk to your Vellmora…");
}

QString ChatBarModel::micHelp() const
{
    return listening() ? ::tr("Listening. Pause to send.")
                       : ::tr("Say it: your words go to your Vellmora when you pause");
}

bool ChatBarModel::sendShown() const
{
    return std::any_of(m_text.cbegin(), m_text.cend(), [](QChar c) { return c != u' ' && c != u'\t'; });
}

bool ChatBarModel::sending() const
{
    return m_chat.sending();
}

void ChatBarModel::setHovering(bool hovering)
{
    if (std::exchange(m_hovering, hovering) != hovering)
        Q_EMIT litChanged();
}

void ChatBarModel::setFocused(bool focused)
{
    if (std::exchange(m_focused, focused) != focused)
        Q_EMIT litChanged();
}

bool ChatBarModel::lit() const
{
    // Spaces alone keep the bar lit, though sendShown() is false for them.
    return m_hovering || m_focused || listening() || !m_text.isEmpty() || m_chat.sending();
}

bool ChatBarModel::callActive() const
{
    return m_callActive && m_callActive();
}

QString ChatBarModel::callHelp() const
{
    return callActive() ? ::tr("End the call")
                        : ::tr("Call your Vellmora: a live voice call. 1 gem a minute; unused minutes go back.");
}

void ChatBarModel::toggleVoice()
{
    // Stopping sends nothing; the words heard so far stay in the field.
    m_dictation.toggle();
}

bool ChatBarModel::send()
{
    return sendText(m_text);
}

bool ChatBarModel::sendText(const QString &text)
{
    // This copy must come first: send() passes m_text by reference, and setText() below empties
    // it.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || m_chat.sending())
        return false;
    setText(QString());
    if (m_openChat)
        m_openChat();
    // The task is not awaited, so true means that the words were handed on, not that a reply came.
    exchange(trimmed);
    return true;
}

// The text is taken by value because the coroutine goes on after its caller has returned. The
// model can be destroyed during the wait, so no member may be used after it until the QPointer has
// been checked.
QCoro::Task<> ChatBarModel::exchange(QString text)
{
    QPointer<ChatBarModel> self(this);
    // Never to the Council from here. A failure shows on the chat page, which takes the words back.
    const std::optional<QString> reply = co_await m_chat.send(text, false);
    if (!self)
        co_return;
    if (reply && m_speak)
        m_speak(*reply);
}

void ChatBarModel::callHovered(bool hovered)
{
    // A running call needs no preparing, so hovering over the button to end it does nothing.
    if (hovered && !callActive() && m_prepareCall)
        m_prepareCall();
}

void ChatBarModel::toggleCall()
{
    if (callActive()) {
        if (m_endCall)
            m_endCall();
    } else if (m_startCall) {
        m_startCall();
    }
}

void ChatBarModel::setMicNote(std::optional<DictationProblem> note)
{
    if (m_micNote == note)
        return;
    m_micNote = note;
    Q_EMIT placeholderChanged();
}

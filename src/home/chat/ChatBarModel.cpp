#include "ChatBarModel.h"

#include "ChatStore.h"
#include "Language.h"
#include "Listener.h"

#include <QPointer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

ChatBarModel::ChatBarModel(Services services, QObject *parent)
    : QObject(parent)
    , m_chat(services.chat)
    , m_openChat(std::move(services.openChat))
    , m_speak(std::move(services.speak))
    , m_newListener(std::move(services.newListener))
    , m_callActive(std::move(services.callActive))
    , m_startCall(std::move(services.startCall))
    , m_endCall(std::move(services.endCall))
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
    if (wasEmpty != m_text.isEmpty())
        Q_EMIT litChanged();
    setMicNote(std::nullopt);
}

QString ChatBarModel::placeholder() const
{
    if (m_listening)
        return ::tr("Listening…");
    if (m_micNote)
        return ::tr(*m_micNote);
    return ::tr("Talk to your Vellmora…");
}

QString ChatBarModel::micHelp() const
{
    return m_listening ? ::tr("Listening. Pause to send.")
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
    return m_hovering || m_focused || m_listening || !m_text.isEmpty() || m_chat.sending();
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
    if (m_listening) {
        // Nothing is sent; the words heard so far stay in the field.
        setListening(false);
        if (m_listener)
            m_listener->stop();
        return;
    }
    if (!m_newListener)
        return;
    if (!m_listener) {
        m_listener = m_newListener();
        connect(m_listener.get(), &Listener::transcriptChanged, this, [this] {
            if (m_listening)
                setText(m_listener->transcript());
        });
    }
    setListening(true);
    setMicNote(std::nullopt);
    m_listener->giveUpAfter = giveUpSeconds;
    m_listener->onFinished = [this](const QString &heard) {
        setListening(false);
        sendText(heard);
    };
    m_listener->onStopped = [this](const std::optional<QString> &reason) {
        setListening(false);
        setMicNote(reason);
    };
    m_listener->start();
}

bool ChatBarModel::send()
{
    return sendText(m_text);
}

bool ChatBarModel::sendText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || m_chat.sending())
        return false;
    setText(QString());
    if (m_openChat)
        m_openChat();
    exchange(trimmed);
    return true;
}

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

void ChatBarModel::toggleCall()
{
    if (callActive()) {
        if (m_endCall)
            m_endCall();
    } else if (m_startCall) {
        m_startCall();
    }
}

void ChatBarModel::setListening(bool listening)
{
    if (std::exchange(m_listening, listening) == listening)
        return;
    Q_EMIT listeningChanged();
    Q_EMIT placeholderChanged();
    Q_EMIT litChanged();
}

void ChatBarModel::setMicNote(std::optional<QString> note)
{
    if (note && note->isEmpty())
        note.reset();
    if (m_micNote == note)
        return;
    m_micNote = std::move(note);
    Q_EMIT placeholderChanged();
}

#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Owner of the voice-mode panel. Until the panel lands it only keeps the actions it was opened with.
class VoiceModeController : public QObject
{
    Q_OBJECT

public:
    using Speak = std::function<void(QString text, std::function<void()> done)>;

    using QObject::QObject;

    void show(Speak speak, std::function<void()> stopSpeaking, std::function<void()> openChat);
    bool isOpen() const { return m_open; }
    // What the panel does when the user asks to continue in the chat.
    void continueInChat();

private:
    bool m_open = false;
    Speak m_speak;
    std::function<void()> m_stopSpeaking;
    std::function<void()> m_openChat;
};

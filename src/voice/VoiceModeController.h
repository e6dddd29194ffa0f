#pragma once

#include <QObject>
#include <QString>

#include <functional>

class SpeechOutput;

// Owner of the voice-mode panel. Until the panel lands it only keeps the actions it was opened with.
class VoiceModeController : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void show(SpeechOutput &speech, std::function<void()> openChat);
    bool isOpen() const { return m_open; }
    // What the panel does when the user asks to continue in the chat.
    void continueInChat();

private:
    bool m_open = false;
    SpeechOutput *m_speech = nullptr;
    std::function<void()> m_openChat;
};

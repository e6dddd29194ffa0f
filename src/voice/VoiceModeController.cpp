#include "VoiceModeController.h"

void VoiceModeController::show(Speak speak, std::function<void()> stopSpeaking, std::function<void()> openChat)
{
    m_speak = std::move(speak);
    m_stopSpeaking = std::move(stopSpeaking);
    m_openChat = std::move(openChat);
    m_open = true;
}

void VoiceModeController::continueInChat()
{
    m_open = false;
    if (m_openChat)
        m_openChat();
}

#include "VoiceModeController.h"

void VoiceModeController::show(SpeechOutput &speech, std::function<void()> openChat)
{
    m_speech = &speech;
    m_openChat = std::move(openChat);
    m_open = true;
}

void VoiceModeController::continueInChat()
{
    m_open = false;
    if (m_openChat)
        m_openChat();
}

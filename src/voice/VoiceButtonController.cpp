#include "VoiceButtonController.h"

#include "Defaults.h"

VoiceButtonController::VoiceButtonController(Defaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{}

bool VoiceButtonController::enabled() const
{
    return m_defaults.boolean(QStringLiteral("showVoiceButton")).value_or(true);
}

void VoiceButtonController::show()
{
    m_panelShown = true;
}

void VoiceButtonController::orderOut()
{
    m_panelShown = false;
}

#include "RudizOvController.h"

#include "Language.h"

RudizOvController::RudizOvController(Blocker &blocker, Speak speak, std::function<void()> stopSpeaking, QObject *parent)
    : QObject(parent)
    , m_blocker(blocker)
    , m_speak(std::move(speak))
    , m_stopSpeaking(std::move(stopSpeaking))
{}

QCoro::Task<std::optional<QString>> RudizOvController::begin(QUrl server)
{
    Q_UNUSED(server)
    co_return ::tr("Rudiz Ov isn't available yet.");
}

#include "RudizOvController.h"

#include "Language.h"

RudizOvController::RudizOvController(Blocker &blocker, SpeechOutput &speech, QObject *parent)
    : QObject(parent)
    , m_blocker(blocker)
    , m_speech(speech)
{}

QCoro::Task<std::optional<QString>> RudizOvController::begin(QUrl server)
{
    Q_UNUSED(server)
    co_return ::tr("Rudiz Ov isn't available yet.");
}

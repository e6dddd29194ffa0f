#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

class Blocker;
class SpeechOutput;

// Rudiz Ov. Until the check-in lands begin() answers that it is not available yet.
class RudizOvController : public QObject
{
    Q_OBJECT

public:
    // speech speaks only while the user lets the companion speak aloud.
    RudizOvController(Blocker &blocker, SpeechOutput &speech, QObject *parent = nullptr);

    // Gathers the context, asks the server at the base address and shows the card; the error text, or none.
    QCoro::Task<std::optional<QString>> begin(QUrl server);
    // The card is open.
    bool hasPanel() const { return m_panelOpen; }

private:
    Blocker &m_blocker;
    SpeechOutput &m_speech;
    bool m_panelOpen = false;
};

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class Blocker;

// Rudiz Ov. Until the check-in lands begin() answers that it is not available yet.
class RudizOvController : public QObject
{
    Q_OBJECT

public:
    using Speak = std::function<void(QString text, std::function<void()> done)>;

    RudizOvController(Blocker &blocker, Speak speak, std::function<void()> stopSpeaking, QObject *parent = nullptr);

    // Gathers the context, asks the server at the base address and shows the card; the error text, or none.
    QCoro::Task<std::optional<QString>> begin(QUrl server);
    // The card is open.
    bool hasPanel() const { return m_panelOpen; }

private:
    Blocker &m_blocker;
    Speak m_speak;
    std::function<void()> m_stopSpeaking;
    bool m_panelOpen = false;
};

#pragma once

#include "OracleReplies.h"

#include <QCoroTask>
#include <QUrl>

#include <chrono>

class Clock;
class QNetworkAccessManager;
class RequestAuthoriser;

// The library voices on the maker's server: the list goes without any header, a question through the request
// authoriser.
class OracleClient
{
public:
    static constexpr std::chrono::seconds listTimeout{60};
    static constexpr std::chrono::seconds askTimeout{60};

    OracleClient(QNetworkAccessManager &network, Clock &clock, RequestAuthoriser &authoriser, QUrl server);

    // The voices; nothing when the request or the reply failed. The status is not looked at.
    QCoro::Task<std::optional<QList<Oracles::Oracle>>> voices();
    // The voice's answer to the question with the turns before it.
    QCoro::Task<Oracles::Answer> ask(QString key, QString question, QList<Oracles::Turn> history);

private:
    QNetworkAccessManager &m_network;
    Clock &m_clock;
    RequestAuthoriser &m_authoriser;
    QUrl m_server;
};

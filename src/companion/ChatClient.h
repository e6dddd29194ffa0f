#pragma once

#include "ChatReply.h"
#include "MemoryReply.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

class Clock;
class QNetworkAccessManager;
class RequestAuthoriser;

// The conversation's exchanges with the maker's server: one chat request ("api/mirror/chat"), sent once more
// after a time-out, and the memory note of a conversation ("api/mirror/memory"). The request authoriser gives
// each its language and token. One instance, made by the composition root, on the GUI thread.
class ChatClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int timeoutSeconds = 22;
    static constexpr int memoryTimeoutSeconds = 45;

    // What one chat exchange gave.
    struct Answer
    {
        ChatReply reply;           // what the body said; no reply when no body came
        std::optional<int> status; // none when no answer arrived
        bool timedOut = false;     // the last attempt ran out of time, or an earlier one did and the last failed
    };

    ChatClient(QNetworkAccessManager &network, Clock &clock, RequestAuthoriser &authoriser, QUrl server,
               QObject *parent = nullptr);

    // Posts one chat request. Only a time-out earns the one resend, with the same body and its headers taken
    // afresh.
    QCoro::Task<Answer> chat(QJsonObject body);
    // Asks for the memory note of a conversation; none when the server gave no usable answer (the summariser then
    // keeps a short note of its own). today is the day key the follow-ups are counted from.
    QCoro::Task<std::optional<MemoryReply>> memory(QJsonObject body, QString today);

private:
    // The request for a path of the server, with its headers; the task ends early when the client is gone.
    QCoro::Task<std::optional<QNetworkRequest>> request(QString path);

    QNetworkAccessManager &m_network;
    Clock &m_clock;
    RequestAuthoriser &m_authoriser;
    QUrl m_server;
};

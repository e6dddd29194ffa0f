#pragma once

#include <QObject>
#include <QUrl>

#include <chrono>

class AppModel;
class Clock;
class QNetworkAccessManager;
class QNetworkReply;

// The maker's server reachability check: GET "api/health" with nothing of our own on the request, and
// AppModel::serverOK set from the answer (true only for an HTTP 200). Checks may overlap; each writes
// its result when it finishes, so the last one to finish wins. Like every exchange it keeps HttpExchange's
// rules (a redirect is an answer, an answer past the size limit is cut off), and it gives up after a time-out.
class ServerCheck : public QObject
{
    Q_OBJECT

public:
    // The time-out of the shared session's requests, which the check keeps.
    static constexpr std::chrono::seconds timeout{60};

    ServerCheck(QNetworkAccessManager &network, Clock &clock, const QUrl &base, AppModel &model,
                QObject *parent = nullptr);

    // Starts one check and returns at once.
    void check();

private:
    QNetworkAccessManager &m_network;
    Clock &m_clock;
    QUrl m_address;
    AppModel &m_model;
};

#pragma once

#include <QCoroTask>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <stop_token>

class AppModel;
class Clock;
class QNetworkAccessManager;

// The maker's server reachability check: GET "api/health" with nothing of our own on the request, and
// AppModel::serverOK set from the answer (true only for an HTTP 200). Checks may overlap; each writes
// its result when it finishes, so the last one to finish wins. Like every exchange, it goes through
// HttpExchange: a redirect is an answer, an answer past the size limit or later than the time-out a failure.
class ServerCheck : public QObject
{
    Q_OBJECT

public:
    // The time-out of the shared session's requests, which the check keeps.
    static constexpr std::chrono::seconds timeout{60};

    ServerCheck(QNetworkAccessManager &network, Clock &clock, const QUrl &base, AppModel &model,
                QObject *parent = nullptr);
    // Abandons the checks under way: they report nothing.
    ~ServerCheck() override;

    // Starts one check and returns at once.
    void check();

private:
    QCoro::Task<> run();

    QNetworkAccessManager &m_network;
    Clock &m_clock;
    QUrl m_address;
    AppModel &m_model;
    std::stop_source m_stop;
};

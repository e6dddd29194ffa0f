#pragma once

#include <QObject>
#include <QUrl>

class AppModel;
class QNetworkAccessManager;
class QNetworkReply;

// The maker's server reachability check: GET "api/health" with nothing of our own on the request, and
// AppModel::serverOK set from the answer (true only for an HTTP 200). Checks may overlap; each writes
// its result when it finishes, so the last one to finish wins.
class ServerCheck : public QObject
{
    Q_OBJECT

public:
    ServerCheck(QNetworkAccessManager &network, const QUrl &base, AppModel &model, QObject *parent = nullptr);

    // Starts one check and returns at once.
    void check();

private:
    void finished(QNetworkReply *reply);

    QNetworkAccessManager &m_network;
    QUrl m_address;
    AppModel &m_model;
};

#include "ServerCheck.h"

#include "AppModel.h"
#include "Servers.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

ServerCheck::ServerCheck(QNetworkAccessManager &network, const QUrl &base, AppModel &model, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_address(Servers::url(base, QStringLiteral("api/health")))
    , m_model(model)
{}

void ServerCheck::check()
{
    QNetworkRequest request(m_address);
    // A redirect is an answer other than 200, not a way to one.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_network.get(request);
    // Owned here, so a check still running when this object goes is aborted rather than reported.
    reply->setParent(this);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void ServerCheck::finished(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool ok = reply->error() == QNetworkReply::NoError && status.isValid() && status.toInt() == 200;
    m_model.setServerOK(ok);
    reply->deleteLater();
}

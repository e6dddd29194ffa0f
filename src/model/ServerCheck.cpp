#include "ServerCheck.h"

#include "AppModel.h"
#include "Clock.h"
#include "HttpExchange.h"
#include "Servers.h"

#include <QNetworkReply>
#include <QNetworkRequest>

ServerCheck::ServerCheck(QNetworkAccessManager &network, Clock &clock, const QUrl &base, AppModel &model,
                         QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_clock(clock)
    , m_address(Servers::url(base, QStringLiteral("api/health")))
    , m_model(model)
{}

void ServerCheck::check()
{
    const HttpExchange::Transfer transfer =
        HttpExchange::start(m_network, QNetworkRequest(m_address), QByteArrayLiteral("GET"), QByteArray());
    QNetworkReply *reply = transfer.reply;
    // Owned here, so a check still running when this object goes is aborted rather than reported.
    reply->setParent(this);
    // The whole check, not only a pause in the answer, has its time: a server that trickles is given up too.
    Timer *timer = m_clock.createTimer().release();
    timer->setParent(reply);
    timer->setSingleShot(true);
    connect(timer, &Timer::timeout, reply, &QNetworkReply::abort);
    timer->start(timeout);
    connect(reply, &QNetworkReply::finished, this, [this, reply, tooLarge = transfer.tooLarge] {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        m_model.setServerOK(!*tooLarge && reply->error() == QNetworkReply::NoError && status.toInt() == 200);
        reply->deleteLater();
    });
}

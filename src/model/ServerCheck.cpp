#include "ServerCheck.h"

#include "AppModel.h"
#include "HttpExchange.h"
#include "Servers.h"

#include <QNetworkRequest>
#include <QPointer>

ServerCheck::ServerCheck(QNetworkAccessManager &network, Clock &clock, const QUrl &base, AppModel &model,
                         QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_clock(clock)
    , m_address(Servers::url(base, QStringLiteral("api/health")))
    , m_model(model)
{}

ServerCheck::~ServerCheck()
{
    m_stop.request_stop();
}

void ServerCheck::check()
{
    run();
}

QCoro::Task<> ServerCheck::run()
{
    QPointer<ServerCheck> self(this);
    const std::stop_token stop = m_stop.get_token();
    const HttpExchange::Result result = co_await HttpExchange::send(
        m_network, m_clock, QNetworkRequest(m_address), QByteArrayLiteral("GET"), QByteArray(), timeout, stop);
    if (!self || stop.stop_requested())
        co_return;
    m_model.setServerOK(result.status == 200);
}

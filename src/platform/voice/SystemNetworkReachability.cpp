/*
 * Keeps an online flag in step with QNetworkInformation and signals only when the flag changes, so
 * a move between reachability levels other than Disconnected stays silent.
 */
#include "SystemNetworkReachability.h"

#include <QNetworkInformation>

SystemNetworkReachability::SystemNetworkReachability(QObject *parent)
    : NetworkReachability(parent)
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return;
    QNetworkInformation *info = QNetworkInformation::instance();
    if (!info)
        return;
    const auto apply = [this](QNetworkInformation::Reachability reachability) {
        const bool online = reachability != QNetworkInformation::Reachability::Disconnected;
        if (online == m_online)
            return;
        m_online = online;
        Q_EMIT onlineChanged(online);
    };
    // Qt delivers the reports on the thread of this object's connection (the GUI thread).
    connect(info, &QNetworkInformation::reachabilityChanged, this, apply);
    // The signal tells only of changes, so the present state is read once here.
    apply(info->reachability());
}

#pragma once

#include "NetworkReachability.h"

// The network path as QNetworkInformation reports it: offline only when it says Disconnected; online
// when no backend can be loaded.
class SystemNetworkReachability : public NetworkReachability
{
    Q_OBJECT

public:
    explicit SystemNetworkReachability(QObject *parent = nullptr);

    bool online() const override { return m_online; }

private:
    bool m_online = true;
};

/*
 * A network state that tests switch by hand; it starts online.
 */
#pragma once

#include "NetworkReachability.h"

class FakeNetworkReachability : public NetworkReachability
{
    Q_OBJECT

public:
    using NetworkReachability::NetworkReachability;

    bool online() const override { return m_online; }
    void setOnline(bool online)
    {
        /* Stored before the signal, so a listener that calls online() reads the new state. */
        m_online = online;
        Q_EMIT onlineChanged(online);
    }

private:
    bool m_online = true;
};

#pragma once

#include <QObject>

// Whether the computer has a usable network path. Online until the first report says otherwise.
class NetworkReachability : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~NetworkReachability() override = default;

    virtual bool online() const = 0;

Q_SIGNALS:
    void onlineChanged(bool online);
};

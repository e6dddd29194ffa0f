#pragma once

#include <QObject>

// The desktop's preference for playing interface sound effects (event sounds).
class InterfaceSoundPreference : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~InterfaceSoundPreference() override = default;

    // True unless the desktop says plainly that event sounds are off.
    virtual bool allowed() const = 0;
};

#pragma once

// Starts a new instance and ends this one, so that a new interface language takes hold. The composition
// root hands its one relaunch to whoever offers a reopen.
class AppRelaunch
{
public:
    virtual ~AppRelaunch() = default;

    virtual void relaunch() = 0;
};

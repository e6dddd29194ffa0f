#pragma once

#include "BlockedApp.h"
#include "InstalledApp.h"

#include <QString>

// What views ask of blocking and the self-lock.
class BlockingActions
{
public:
    virtual ~BlockingActions() = default;

    virtual void unblockApp(BlockedApp app) = 0;
    virtual void unblockSite(QString host) = 0;
    virtual void setCategory(QString categoryID, bool on) = 0;
    virtual void blockApp(InstalledApp app) = 0;
    // True when the text named a site that is now blocked.
    virtual bool blockSite(QString site) = 0;
    // Fills the model's installed apps when the list is read.
    virtual void loadInstalledApps() = 0;
    virtual void lockFor(double seconds) = 0;
};

#pragma once

#include "BrowserOpener.h"

// The desktop's default browser, through the URL handlers of the session.
class DesktopBrowserOpener : public BrowserOpener
{
public:
    bool open(const QUrl &url) override;
};

#pragma once

#include <QUrl>

// Opens an address in the user's default web browser.
class BrowserOpener
{
public:
    virtual ~BrowserOpener() = default;

    // False when no browser could be asked to open it.
    virtual bool open(const QUrl &url) = 0;
};

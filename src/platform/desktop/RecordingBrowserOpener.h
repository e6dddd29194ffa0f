#pragma once

#include "BrowserOpener.h"

#include <QList>

// The fake for tests: records every address it was asked to open. With refuse set it opens nothing.
class RecordingBrowserOpener : public BrowserOpener
{
public:
    bool open(const QUrl &url) override
    {
        if (refuse)
            return false;
        opened.append(url);
        return true;
    }

    QList<QUrl> opened;
    bool refuse = false;
};

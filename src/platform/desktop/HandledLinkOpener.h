#pragma once

#include "BrowserOpener.h"

#include <QByteArray>
#include <QUrl>

#include <list>
#include <memory>

class PipedProcess;
class ProcessLauncher;

// Opens a link only where the desktop has a program set for its scheme ("mailto:", "sms:"). It asks
// `xdg-mime query default x-scheme-handler/<scheme>` first, through the process launcher, and hands the link to
// the opener once a handler is named. Without one, or without xdg-mime, nothing opens: xdg-open would otherwise
// fall back to a web browser with the link.
class HandledLinkOpener : public BrowserOpener
{
public:
    HandledLinkOpener(ProcessLauncher &launcher, BrowserOpener &opener);
    ~HandledLinkOpener() override;

    // True when the handler was asked for; the link itself opens later, if at all.
    bool open(const QUrl &url) override;

private:
    struct Query
    {
        std::unique_ptr<PipedProcess> process;
        QUrl url;
        QByteArray output;
    };

    void answered(std::list<Query>::iterator query);

    ProcessLauncher &m_launcher;
    BrowserOpener &m_opener;
    std::list<Query> m_queries;
};

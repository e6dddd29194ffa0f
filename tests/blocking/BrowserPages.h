#pragma once

#include "NativeMessaging.h"
#include "PageEnforcer.h"

#include <QByteArray>
#include <QString>

// The page a blocked site is sent away to.
inline const QString blank = QString::fromLatin1(PageEnforcer::blankPage);

// A page the browser reports, framed as the extension sends it to the host.
inline QByteArray pageOf(const QString &url)
{
    return NativeMessaging::frame(NativeMessaging::pageMessage({url, true}));
}

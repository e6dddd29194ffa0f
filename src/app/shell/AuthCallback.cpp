/*
 * Scans the list in order and stops at the first match.
 */
#include "AuthCallback.h"

#include "Account.h"

std::optional<QUrl> AuthCallback::first(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls) {
        if (Account::isCallback(url))
            return url;
    }
    return std::nullopt;
}

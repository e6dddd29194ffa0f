#pragma once

#include "BillingError.h"
#include "CreditsReply.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class BrowserOpener;
class Clock;
class QNetworkAccessManager;
class RequestAuthoriser;

// The credits request and the billing pages on the maker's API server. Both ask the injected source for
// the account's token (none: signed out), carry it where the authoriser allows, and send no reply language.
class CreditsClient
{
public:
    using TokenSource = std::function<QCoro::Task<std::optional<QString>>()>;

    // What a credits load found.
    struct Load
    {
        enum class Kind { SignedOut, NoChange, Reply };
        Kind kind = Kind::NoChange;
        CreditsReply reply; // with Kind::Reply
    };

    // The payment provider's checkout and billing-portal hosts: the setting VELLMORA_BILLING_HOSTS
    // (comma-separated) when given, else the deployment's two hosts.
    static QStringList configuredBillingHosts();

    CreditsClient(QNetworkAccessManager &network, Clock &clock, BrowserOpener &browser, RequestAuthoriser &authoriser,
                  TokenSource token, QStringList billingHosts = configuredBillingHosts());

    // GET "api/credits" below base.
    QCoro::Task<Load> load(QUrl base);
    // POSTs body to path below base and opens the address the server hands back in the browser when it
    // is "https" on an allowed host. None when a page was opened, else why not; a 404 without the server's own
    // words means that checkout isn't open yet, `closed`.
    QCoro::Task<std::optional<BillingError>> openBilling(QUrl base, QString path, QJsonObject body,
                                                         BillingError::Kind closed);

    // Whether the server's address may be opened: scheme exactly "https", host exactly an allowed one.
    bool isAllowedBillingPage(const QUrl &url) const;

private:
    QNetworkAccessManager &m_network;
    Clock &m_clock;
    BrowserOpener &m_browser;
    RequestAuthoriser &m_authoriser;
    TokenSource m_token;
    QStringList m_billingHosts;
};

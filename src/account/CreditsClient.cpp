/*
 * Loads the account's credits and opens billing pages through the API server. Both calls ask for a
 * token first and send nothing without one; then they send a single request with the same time
 * limit and read its JSON reply. Loading turns each later failure into "no change", while opening
 * a page checks the address before the browser sees it and otherwise maps the reply to a billing
 * error.
 */
#include "CreditsClient.h"

#include "BrowserOpener.h"
#include "BuildInfo.h"
#include "HttpExchange.h"
#include "Log.h"
#include "RequestAuthoriser.h"
#include "Servers.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>

using namespace std::chrono_literals;

namespace {
constexpr auto creditsTimeout = 60s;
} // namespace

QStringList CreditsClient::configuredBillingHosts()
{
    return BuildInfo::billingHosts();
}

CreditsClient::CreditsClient(QNetworkAccessManager &network, Clock &clock, BrowserOpener &browser,
                             RequestAuthoriser &authoriser, TokenSource token, QStringList billingHosts)
    : m_network(network)
    , m_clock(clock)
    , m_browser(browser)
    , m_authoriser(authoriser)
    , m_token(std::move(token))
    , m_billingHosts(std::move(billingHosts))
{}

bool CreditsClient::isAllowedBillingPage(const QUrl &url) const
{
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return false;
    // The encoded form turns an international host name into ASCII, so the allowed list must hold
    // that form. The whole name is compared: a listed "pay.example" does not admit
    // "a.pay.example".
    const QString host = url.host(QUrl::FullyEncoded);
    return !host.isEmpty() && m_billingHosts.contains(host);
}

QCoro::Task<CreditsClient::Load> CreditsClient::load(QUrl base)
{
    const std::optional<QString> token = co_await m_token();
    if (!token)
        co_return Load{Load::Kind::SignedOut, {}};

    QNetworkRequest request(Servers::url(base, QStringLiteral("api/credits")));
    m_authoriser.setBearer(request, token);
    const HttpExchange::Result result =
        co_await HttpExchange::send(m_network, m_clock, request, "GET", QByteArray(), creditsTimeout);
    // Any HTTP status counts as connected, so a 500 with a JSON body still reaches parse(), where
    // the reply's "ok" decides.
    if (!result.connected())
        co_return Load{Load::Kind::NoChange, {}};
    const QJsonDocument document = QJsonDocument::fromJson(result.body);
    if (!document.isObject())
        co_return Load{Load::Kind::NoChange, {}};
    const std::optional<CreditsReply> reply = CreditsReply::parse(document.object());
    if (!reply)
        co_return Load{Load::Kind::NoChange, {}};
    co_return Load{Load::Kind::Reply, *reply};
}

QCoro::Task<std::optional<BillingError>> CreditsClient::openBilling(QUrl base, QString path, QJsonObject body,
                                                                    BillingError::Kind closed)
{
    using Kind = BillingError::Kind;
    const std::optional<QString> token = co_await m_token();
    if (!token)
        co_return BillingError::of(Kind::SignedOut);

    QNetworkRequest request(Servers::url(base, path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    m_authoriser.setBearer(request, token);
    const HttpExchange::Result result = co_await HttpExchange::send(
        m_network, m_clock, request, "POST", QJsonDocument(body).toJson(QJsonDocument::Compact), creditsTimeout);
    if (!result.connected())
        co_return BillingError::of(Kind::Unreachable);

    const QJsonDocument document = QJsonDocument::fromJson(result.body);
    // A body that isn't a JSON object becomes an empty object, so both lookups below find nothing
    // and the status alone decides the error.
    const QJsonObject reply = document.isObject() ? document.object() : QJsonObject();
    const QJsonValue address = reply.value(QLatin1String("url"));
    if (address.isString()) {
        // Strict parsing makes a malformed address invalid instead of repairing it, and the check
        // below then refuses it.
        const QUrl page(address.toString(), QUrl::StrictMode);
        // The check must stay on the left, as the browser is called only once it passes. A refused
        // address or a browser that fails to open falls through to the errors below.
        if (isAllowedBillingPage(page) && m_browser.open(page)) {
            Log::write(QStringLiteral("billing opened path=") + path);
            co_return std::nullopt;
        }
    }
    const int status = *result.status;
    // This tests for the key, not its type: a 404 whose "error" is a number is not taken as closed
    // and ends as unavailable with 404.
    if (status == 404 && !reply.contains(QLatin1String("error")))
        co_return BillingError::of(closed);
    if (const QJsonValue error = reply.value(QLatin1String("error")); error.isString())
        co_return BillingError::refused(error.toString());
    co_return BillingError::unavailable(status);
}

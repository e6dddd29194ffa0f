// The server's credits reply and its billing reply ({"url": …, "error": …}). Any bytes give a reply or
// none; a billing page that passes the check is, once written out for the browser, still an https page
// on an allowed host.
#include "FuzzSupport.h"

#include "CreditsClient.h"
#include "CreditsReply.h"
#include "FakeClock.h"
#include "RecordingBrowserOpener.h"
#include "RequestAuthoriser.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>

namespace {

// The client only for its page check: it never sends anything here. The hosts are the tests' own, so the
// seeds' addresses pass whatever the build configures.
struct Billing
{
    QNetworkAccessManager network;
    FakeClock clock;
    RecordingBrowserOpener browser;
    RequestAuthoriser authoriser;
    const QStringList hosts{QStringLiteral("checkout.pay.example"), QStringLiteral("billing.pay.example")};
    CreditsClient client{
        network, clock, browser, authoriser, []() -> QCoro::Task<std::optional<QString>> { co_return {}; }, hosts};
};

Billing *billing = nullptr;

void checkBillingPage(const QJsonObject &reply)
{
    // As the billing request reads the server's answer.
    const QJsonValue address = reply.value(QLatin1String("url"));
    if (!address.isString())
        return;
    const QUrl page(address.toString(), QUrl::StrictMode);
    if (!billing->client.isAllowedBillingPage(page))
        return;
    Fuzz::require(page.scheme() == QLatin1String("https"), "an allowed page is https");
    Fuzz::require(billing->hosts.contains(page.host(QUrl::FullyEncoded)), "an allowed page is on an allowed host");
    // What the browser is handed must name the same host when it reads the address again.
    const QUrl opened(QString::fromUtf8(page.toEncoded()), QUrl::StrictMode);
    Fuzz::require(opened.isValid() && opened.scheme() == QLatin1String("https") &&
                      opened.host(QUrl::FullyEncoded) == page.host(QUrl::FullyEncoded),
                  "the opened address keeps its host");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietMessages();
    billing = new Billing;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);

    // Dates come as text inside the reply; the raw bytes reach the date reader directly too.
    if (const std::optional<QDateTime> date = CreditsReply::internetDate(QString::fromUtf8(bytes)))
        Fuzz::require(date->isValid() && date->timeSpec() == Qt::UTC, "a read date is a valid UTC instant");

    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return 0;
    const QJsonObject object = document.object();

    const std::optional<CreditsReply> reply = CreditsReply::parse(object);
    Fuzz::require(reply.has_value() == (object.value(QLatin1String("ok")) == QJsonValue(true)),
                  "a reply is used exactly when ok is true");
    if (reply) {
        Fuzz::require(reply->hasCatalog == object.value(QLatin1String("macPlans")).isObject(),
                      "a catalogue is given exactly when macPlans is an object");
        Fuzz::require(reply->hasCatalog || !reply->catalog, "no catalogue without macPlans");
        if (reply->currentMacPlan && reply->currentMacPlan->renewsAt)
            Fuzz::require(reply->currentMacPlan->renewsAt->timeSpec() == Qt::UTC, "renewal dates are UTC");
    }
    // The plan and the catalogue readers also take any object at the top.
    CreditsReply::macPlan(object);
    CreditsReply::macCatalog(object);

    checkBillingPage(object);
    return 0;
}

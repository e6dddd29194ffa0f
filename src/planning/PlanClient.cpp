/*
 * Turns a plan body into one HTTP exchange and sorts the outcome into a reply object or a failure
 * with its reason. The steps in post() run strictly in order: consent, address, authorisation,
 * sending, and only then result(), which judges status and body without any network access. In
 * each outcome exactly one of the two result members is set.
 */
#include "PlanClient.h"

#include "HttpExchange.h"
#include "Language.h"
#include "PlanMessages.h"
#include "RequestAuthoriser.h"
#include "Servers.h"
#include "SharingConsent.h"

#include <QJsonDocument>
#include <QNetworkRequest>

QString PlanFailure::description() const
{
    switch (kind) {
    case Kind::SharingOff:
        return tr("SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.");
    case Kind::Unreachable:
        return trf("Can't reach the Torvanel server at %@.", base.toString());
    case Kind::Refused:
        break;
    }
    return serverText.isNull() ? tr("The Vellmora couldn't plan that right now.") : serverText;
}

PlanClient::PlanClient(QNetworkAccessManager &network, Clock &clock, SharingConsent &consent,
                       RequestAuthoriser &authoriser)
    : m_network(network)
    , m_clock(clock)
    , m_consent(consent)
    , m_authoriser(authoriser)
{}

QUrl PlanClient::endpoint(const QUrl &base)
{
    return Servers::url(base, QStringLiteral("api/vellmora/plan"));
}

PlanResult PlanClient::result(int status, const QByteArray &answer)
{
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    if (status == 200) {
        // A 200 that is not a JSON object (a proxy's or portal's page) is no plan: the callers keep what they
        // had instead of reading it as an empty answer.
        if (document.isObject())
            return PlanResult{document.object(), std::nullopt};
        return PlanResult{std::nullopt, PlanFailure{}};
    }
    // A body that is not JSON gives an empty object here, so the lookup finds nothing: a 503 with
    // an HTML page becomes Refused with a null serverText, and description() falls back to its
    // general sentence.
    const QJsonValue error = document.object().value(QLatin1String("error"));
    return PlanResult{std::nullopt,
                      PlanFailure{PlanFailure::Kind::Refused, error.isString() ? error.toString() : QString(), {}}};
}

// Both parameters are taken by value because the coroutine still reads them after it has been
// suspended, when a caller's temporaries may be gone.
QCoro::Task<PlanResult> PlanClient::post(QJsonObject body, QUrl base)
{
    if (!m_consent.ensure())
        co_return PlanResult{std::nullopt, PlanFailure{PlanFailure::Kind::SharingOff, {}, {}}};

    QNetworkRequest request(endpoint(base));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    co_await m_authoriser.apply(request);
    const HttpExchange::Result exchange = co_await HttpExchange::send(
        m_network, m_clock, request, QByteArrayLiteral("POST"), PlanMessages::encode(body), timeout);
    // The status is dereferenced below only once connected() has held.
    if (!exchange.connected())
        co_return PlanResult{std::nullopt, PlanFailure{PlanFailure::Kind::Unreachable, {}, base}};
    co_return result(*exchange.status, exchange.body);
}

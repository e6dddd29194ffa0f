#pragma once

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

class Clock;
class QNetworkAccessManager;
class RequestAuthoriser;
class SharingConsent;

// Why a plan request gave no reply. It holds the server's words only; description() is the text to show.
struct PlanFailure
{
    enum class Kind {
        SharingOff,  // the user has not allowed AI sharing; nothing was sent
        Unreachable, // no answer came from base (no connection, refused, time-out)
        Refused,     // any status but 200, or a 200 whose body is not a JSON object
    };

    Kind kind = Kind::Refused;
    QString serverText; // the server's "error" text of a refusal, when it gave one
    QUrl base;          // for Unreachable

    QString description() const;
    bool operator==(const PlanFailure &other) const = default;
};

struct PlanResult
{
    std::optional<QJsonObject> reply;
    std::optional<PlanFailure> failure;
};

// The one client of the plan endpoint ("api/vellmora/plan") of the maker's server. Each post is one request and
// one reply: nothing is cached, queued or retried. The bodies and reply readers are in PlanMessages.
class PlanClient
{
public:
    static constexpr std::chrono::seconds timeout{40};

    PlanClient(QNetworkAccessManager &network, Clock &clock, SharingConsent &consent, RequestAuthoriser &authoriser);

    // Sends body to the plan endpoint under base once the user's consent is confirmed.
    QCoro::Task<PlanResult> post(QJsonObject body, QUrl base);

    // The endpoint under base: the path appended as one more path component.
    static QUrl endpoint(const QUrl &base);
    // What an answer that arrived with status means.
    static PlanResult result(int status, const QByteArray &answer);

private:
    QNetworkAccessManager &m_network;
    Clock &m_clock;
    SharingConsent &m_consent;
    RequestAuthoriser &m_authoriser;
};

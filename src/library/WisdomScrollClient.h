#pragma once

#include "WisdomReplies.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>
#include <stop_token>

class Clock;
class QNetworkAccessManager;
class RequestAuthoriser;

// The requests of the wisdom scroll to the wisdom site. The library and the lessons feed go without
// authorisation; the search goes through the request authoriser (reply language, and the token where the site's
// origin is allowed). Each endpoint keeps its own rule for the status of a reply.
class WisdomScrollClient
{
public:
    static constexpr std::chrono::seconds defaultTimeout{60};
    static constexpr std::chrono::seconds searchTimeout{15};

    // A request's outcome: the decoded value, or the kind of failure (never the address, which can hold the
    // user's search).
    template <typename T> struct Outcome
    {
        std::optional<T> value;
        QString failure; // "no connection", "status 500", "unreadable reply"
    };

    WisdomScrollClient(QNetworkAccessManager &network, Clock &clock, RequestAuthoriser &authoriser, QUrl origin);

    const QUrl &origin() const { return m_origin; }

    // One page of the library; only status 200 with a readable body succeeds.
    QCoro::Task<Outcome<WisdomReplies::LibraryPage>> library(int cursor, QString topic);
    // The lessons of the community feed; any failure gives no lessons. The status is not looked at.
    QCoro::Task<QList<ScrollCard>> lessons(std::stop_token stop = {});
    // The search for a trimmed text; only status 200 with a readable body succeeds.
    QCoro::Task<Outcome<WisdomReplies::Found>> search(QString query);

private:
    QNetworkAccessManager &m_network;
    Clock &m_clock;
    RequestAuthoriser &m_authoriser;
    QUrl m_origin;
};

#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <chrono>
#include <optional>

class Clock;
class QNetworkAccessManager;
class RequestAuthoriser;

// Why a request to the partner or team routes of the maker's server failed; holds only the server's own words.
struct SocialError
{
    enum class Kind {
        Unreachable, // no whole answer arrived
        Refused,     // the server said no, in message when it gave words
    };
    Kind kind = Kind::Refused;
    std::optional<QString> message;

    bool operator==(const SocialError &other) const = default;
};

// The text a card shows for a failure.
QString socialErrorText(const SocialError &error);

// The one request routine of the partner link and the team clients: a JSON body, 20 s, the authoriser's token;
// no token means signed out and nothing is sent.
namespace SocialRequest {

constexpr std::chrono::seconds timeout{20};

// What a request came to. The client copies signedOut and error into its own state when they are set.
struct Outcome
{
    std::optional<QJsonObject> reply; // the object to use; none for every failure and the silent code
    std::optional<bool> signedOut;    // set when the routine decided it: true without a token or on 401
    std::optional<SocialError> error; // set only for a failure to show

    bool operator==(const Outcome &other) const = default;
};

// The routine's own state in a client: signed out, and the last failure to show (cleared only by a refresh).
struct Status
{
    bool signedOut = false;
    std::optional<SocialError> error;

    // Keeps what the outcome decided.
    void take(const Outcome &outcome);
};

// Members of a reply read as the clients read them: a string, a Boolean (false otherwise), any number (0 otherwise).
std::optional<QString> text(const QJsonObject &object, QLatin1String key);
bool flag(const QJsonObject &object, QLatin1String key);
double number(const QJsonObject &object, QLatin1String key);

// How an answer reads (pure; outside data). A 2xx body that is not an object is an empty object; an answer
// outside 2xx whose body is not an object carrying "ok" fails with its "message" or "error", so an error page
// never reads as "no partner"; "ok": false fails with "message", silently for silentCode.
Outcome read(int status, const QByteArray &body, const QString &silentCode);

struct Link
{
    QNetworkAccessManager &network;
    Clock &clock;
    RequestAuthoriser &authoriser;
    QUrl server;
};

// Sends method to the server's path (with query when given) and reads the answer.
QCoro::Task<Outcome> send(Link link, QByteArray method, QString path, std::optional<QJsonObject> body, QUrlQuery query,
                          QString silentCode);

} // namespace SocialRequest

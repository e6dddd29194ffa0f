#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <optional>

// The library voices' records, their addresses on the maker's server and the readers of its replies: pure
// functions, tested and fuzzed without a network.
namespace Oracles {

// One library voice.
struct Oracle
{
    QString key; // its identity, the last path segment of its questions
    QString name;
    QStringList works;
    int lines = 0; // how many verified lines it answers from
    QStringList starters;

    bool operator==(const Oracle &) const = default;
};

// One cited line of an answer.
struct Citation
{
    QString work; // empty when the server named none
    QString excerpt;
    QUrl url; // an https address where the line can be read; empty otherwise

    bool operator==(const Citation &) const = default;
};

// One turn of a conversation: the reader's question or the voice's answer.
struct Turn
{
    QUuid id;
    QString role; // "reader" or "agent"
    QString body;
    QList<Citation> citations; // none for the reader

    static Turn reader(const QString &question);
    bool isReader() const;
    bool operator==(const Turn &) const = default;
};

// Why a question came back without an answer.
enum class FailureKind {
    Unreachable, // the list of voices did not load
    SharingOff,  // the user does not allow AI sharing
    NoConnection,
    Plans,  // the answer needs a paid plan
    SignIn, // the question needs a signed-in account
    Server, // anything else: the server's own words, when it gave any
};

struct Failure
{
    FailureKind kind = FailureKind::Server;
    QString serverText; // the reply's "error" (Server only); empty when it gave none

    bool operator==(const Failure &) const = default;
};

// The outcome of a question that reached the server: an answer or a failure.
struct Answer
{
    std::optional<Turn> turn; // the voice's turn
    Failure failure;          // when there is no turn
};

inline constexpr int questionLimit = 600; // characters as the user sees them
inline constexpr int historyTurns = 6;

// "api/mirror/oracles".
QUrl listUrl(const QUrl &server);
// "api/mirror/oracles/" and the key as one percent-encoded segment, so no key reaches another path.
QUrl askUrl(const QUrl &server, const QString &key);

// The voices of a list reply, skipping objects without a string "key" and "name"; nothing when the reply is not
// an object whose "oracles" is an array of objects.
std::optional<QList<Oracle>> decodeVoices(const QByteArray &body);
// The body of a question: the question cut to 600 characters and the turns before it as "role" and "body".
QByteArray askBody(const QString &question, const QList<Turn> &history);
// The answer to a question: "ok" true with a string "reply" is an answer whatever the status; otherwise the
// failure, first match wins: code "vantor" or status 402, then 401, then the reply's "error".
Answer decodeAnswer(std::optional<int> status, const QByteArray &body);

} // namespace Oracles

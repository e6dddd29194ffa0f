#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class Clock;
class Defaults;

// The Council: figures from a fixed roster, three of whom sit in on a question the user sends with it. The
// roster comes from the application's "council.json" resource; the user's choice of members from the settings;
// the three for one question from a keyword score, a rotation that moves on at midnight UTC and a spread over the
// roster's tiers. Every answer depends only on the question, the choice, the roster and the UTC day.
namespace Council {

struct Tier
{
    QString title;
    QString subtitle;

    static std::optional<Tier> fromJson(const QJsonValue &json, QString *error = nullptr);
    bool operator==(const Tier &other) const = default;
};

struct Member
{
    QString id;
    QString name; // shown, and matched against the question
    QString tier; // key into the roster's tiers
    QString motto;
    // Compared as stored with the lower-cased question, so only lower-case words and phrases can hit.
    QStringList keywords;
    std::optional<QString> lens;

    static std::optional<Member> fromJson(const QJsonValue &json, QString *error = nullptr);
    bool operator==(const Member &other) const = default;
};

struct Roster
{
    QString name;
    QMap<QString, Tier> tiers;
    QStringList templateIds; // the default council, in order
    QList<Member> members;   // in file order

    // The roster in its resource form; none when a required key is missing or of another type, or when two
    // members share an id.
    static std::optional<Roster> fromJson(const QByteArray &json, QString *error = nullptr);
};

// The prompt that asks the companion to answer as the Council, and the picked members' names in pick order.
struct Lead
{
    QString lead;
    QStringList names;

    bool operator==(const Lead &other) const = default;
};

// The roster, read once from the resource ":/council.json" and kept; none when it is absent or malformed.
const std::optional<Roster> &roster();

// The council in force: the members chosen under "councilMemberIds" in the saved order, or, when that
// gives fewer than three, the roster's default council. Empty without a roster.
QList<Member> members(const Defaults &defaults);
QList<Member> members(const std::optional<Roster> &roster, const QStringList &chosenIds);

// The member's tier in the roster; none when the roster has no tier under its key.
std::optional<Tier> tier(const Member &member);
std::optional<Tier> tier(const std::optional<Roster> &roster, const Member &member);

// Whole days since 1970-01-01 00:00 UTC: the rotation moves on at midnight UTC, not at local midnight.
qint64 dayNumber(const QDateTime &moment);

// How much a member has to say about one question: 10 when a name piece of four or more letters is one of
// its words, plus 3 for each keyword phrase and 2 for each single keyword it holds.
class Scorer
{
public:
    explicit Scorer(const QString &question);

    int score(const Member &member) const;
    const QStringList &words() const { return m_words; }

private:
    QStringList m_words;
    QString m_padded; // the words between single spaces, with one space before and after
};

// The members who sit in on a question: three from a council of three or more, ordered by score and then by
// the day's rotation, where a member of a tier not yet chosen wins a place unless the best remaining member
// leads it by four points or more. A smaller council comes back unchanged.
QList<Member> pick(const QList<Member> &council, const QString &question, qint64 day);
QList<Member> pick(const Defaults &defaults, const Clock &clock, const QString &question);

// The prompt for the picked members; none when nobody was picked.
std::optional<Lead> lead(const std::optional<Roster> &roster, const QList<Member> &picked);
std::optional<Lead> lead(const Defaults &defaults, const Clock &clock, const QString &question);

} // namespace Council

/*
 * Keeps a local picture of the user's team in step with the server. Each action goes through
 * request(), which adds today's key and records sign-out and errors; a reply then passes through
 * read() and apply(), which replace the held state as a whole. A failed request yields no reply,
 * so the earlier picture stays. After a refresh, a create or a join, sendToday() follows, because
 * it needs the team that apply() has just stored.
 */
#include "TeamClient.h"

#include "Iso8601.h"
#include "Json.h"
#include "TodayStore.h"

#include <QJsonArray>

using SocialRequest::flag;
using SocialRequest::number;
using SocialRequest::text;

using namespace Qt::StringLiterals;

namespace {

// A refusal with this code gives neither a reply nor an error to show.
const QString teamSilentCode = u"locked"_s;

qint64 integer(const QJsonObject &object, QLatin1String key)
{
    return Json::toInteger(object.value(key)).value_or(0);
}

} // namespace

// Reads leniently: wrong or missing members take defaults, and list entries that are not objects
// are skipped, so one bad entry does not cost the rest.
TeamClient::Reply TeamClient::read(const QJsonObject &reply)
{
    Reply result;
    const QJsonValue team = reply.value(QLatin1String("team"));
    if (team.isObject()) {
        const QJsonObject object = team.toObject();
        Team read;
        read.name = text(object, QLatin1String("name")).value_or(u"Your team"_s);
        read.isOwner = flag(object, QLatin1String("isOwner"));
        read.listed = flag(object, QLatin1String("listed"));
        if (const auto expires = text(object, QLatin1String("codeExpiresAt")))
            read.codeExpiresAt = Iso8601::withOrWithoutFractions(*expires);
        read.zovoz = number(object, QLatin1String("zovoz"));
        read.streak = integer(object, QLatin1String("streak"));
        // toArray() gives an empty array for anything else, so a reply without members simply
        // yields an empty list.
        for (const QJsonValue &entry : object.value(QLatin1String("members")).toArray()) {
            if (!entry.isObject())
                continue;
            const QJsonObject member = entry.toObject();
            read.members.append(
                Member{text(member, QLatin1String("name")).value_or(QString()), flag(member, QLatin1String("you")),
                       flag(member, QLatin1String("checkedInToday")), number(member, QLatin1String("average"))});
        }
        result.team = read;
    }
    for (const QJsonValue &entry : reply.value(QLatin1String("board")).toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject row = entry.toObject();
        result.board.append(Row{integer(row, QLatin1String("rank")), integer(row, QLatin1String("members")),
                                number(row, QLatin1String("zovoz")), flag(row, QLatin1String("you"))});
    }
    const QJsonObject place = reply.value(QLatin1String("place")).toObject();
    const auto rank = Json::toInteger(place.value(QLatin1String("rank")));
    const auto of = Json::toInteger(place.value(QLatin1String("of")));
    // Half a place is no place: a rank without "of" leaves it unset rather than showing, say, 3 of
    // 0.
    if (rank && of)
        result.place = Place{*rank, *of};
    result.recordedToday = Json::toInteger(reply.value(QLatin1String("recordedToday")));
    result.code = text(reply, QLatin1String("code"));
    return result;
}

// Only the name is required; a missing member count reads as 0.
std::optional<TeamClient::Found> TeamClient::readLookUp(const QJsonObject &reply)
{
    const auto name = text(reply, QLatin1String("teamName"));
    if (!name)
        return std::nullopt;
    return Found{*name, integer(reply, QLatin1String("members"))};
}

TeamClient::TeamClient(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
{}

QCoro::Task<std::optional<QJsonObject>> TeamClient::request(QByteArray method, QString path,
                                                            std::optional<QJsonObject> body)
{
    const QString today = m_parts.today.todayKey();
    QUrlQuery query;
    if (method == "GET")
        query.addQueryItem(u"today"_s, today);
    // A "today" the caller put in the body is kept. A DELETE without a body carries the key in
    // neither place.
    if (body && !body->contains(QLatin1String("today")))
        body->insert(u"today"_s, today);
    const SocialRequest::Outcome outcome =
        co_await SocialRequest::send(m_parts.link, method, path, std::move(body), query, teamSilentCode);
    // Taken before the signal, so that listeners already see the new sign-out state and error.
    m_status.take(outcome);
    Q_EMIT changed();
    co_return outcome.reply;
}

// Everything but the code is overwritten, so a reply without a "team" clears the team and one
// without a "board" empties the board. The code survives because a reply may leave it out.
void TeamClient::apply(const QJsonObject &reply)
{
    Reply read = TeamClient::read(reply);
    m_team = std::move(read.team);
    m_board = std::move(read.board);
    m_place = read.place;
    m_recordedToday = read.recordedToday;
    if (read.code)
        m_code = read.code;
    Q_EMIT changed();
}

QCoro::Task<> TeamClient::refresh()
{
    m_loading = true;
    // The one place where the error is cleared; the other actions leave an old one standing until
    // the next refresh.
    m_status.error.reset();
    Q_EMIT changed();
    if (const auto reply = co_await request("GET"_ba, u"api/teams"_s))
        apply(*reply);
    // Runs even if the fetch failed, using the team held from before, and the loading flag stays
    // on until it ends.
    co_await sendToday();
    m_loading = false;
    Q_EMIT changed();
}

QCoro::Task<> TeamClient::sendToday()
{
    if (!m_team)
        co_return;
    const TodayStore &today = m_parts.today;
    const std::optional<int> score = today.zovozScore(today.today(), today.now());
    // An unset m_recordedToday never equals a score, so the first one of the day is sent. With 72
    // recorded and 72 computed nothing goes out; at 75 it is posted, and the reply refreshes the
    // recorded value.
    if (!score || m_recordedToday == qint64(*score))
        co_return;
    const QJsonObject body{{u"day"_s, today.todayKey()}, {u"score"_s, *score}};
    if (const auto reply = co_await request("POST"_ba, u"api/teams/score"_s, body))
        apply(*reply);
}

QCoro::Task<> TeamClient::create(QString teamName, QString name)
{
    const QJsonObject body{{u"teamName"_s, teamName}, {u"name"_s, name}};
    const auto reply = co_await request("POST"_ba, u"api/teams"_s, body);
    if (!reply)
        co_return;
    apply(*reply);
    co_await sendToday();
}

// Uses the same route as join() but without "accept", and the reply is not applied, so the held
// team does not change.
QCoro::Task<std::optional<TeamClient::Found>> TeamClient::lookUp(QString code)
{
    const QJsonObject body{{u"code"_s, code}};
    const auto reply = co_await request("POST"_ba, u"api/teams/join"_s, body);
    co_return reply ? readLookUp(*reply) : std::nullopt;
}

QCoro::Task<> TeamClient::join(QString code, QString name)
{
    const QJsonObject body{{u"code"_s, code}, {u"accept"_s, true}, {u"name"_s, name}};
    const auto reply = co_await request("POST"_ba, u"api/teams/join"_s, body);
    if (!reply)
        co_return;
    apply(*reply);
    co_await sendToday();
}

QCoro::Task<> TeamClient::setListed(bool listed)
{
    const QJsonObject body{{u"listed"_s, listed}};
    if (const auto reply = co_await request("PATCH"_ba, u"api/teams"_s, body))
        apply(*reply);
}

// The reply's "code" replaces the held one through apply(); if the request fails, the old code
// stays.
QCoro::Task<> TeamClient::newCode()
{
    const QJsonObject body{{u"newCode"_s, true}};
    if (const auto reply = co_await request("PATCH"_ba, u"api/teams"_s, body))
        apply(*reply);
}

QCoro::Task<> TeamClient::leave()
{
    co_await request("DELETE"_ba, u"api/teams"_s);
    // Must be cleared by hand, because apply() keeps the earlier code when the refresh brings
    // none, and the old team's code would remain on show.
    m_code.reset();
    Q_EMIT changed();
    co_await refresh();
}

/*
 * Talks to the partner service and mirrors its replies. Each call goes through request(), which
 * records the status; replies that describe the partnership then go through read() and apply(),
 * which replace the mirrored state. refresh() reads the partnership and, when linked, also shares
 * the user's days, so calls whose own reply is not a partnership end with a refresh() where the
 * state must be renewed. The invite's code and link live outside that cycle and are set by
 * invite() and cleared by leave().
 */
#include "PartnerClient.h"

#include "Iso8601.h"
#include "Json.h"
#include "KeptDays.h"
#include "Streaks.h"
#include "TodayStore.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

const QString partnerSilentCode = u"no_partner"_s;

} // namespace

PartnerClient::Partnership PartnerClient::read(const QJsonObject &reply, const QString &todayKey)
{
    Partnership result;
    const QJsonValue me = reply.value(QLatin1String("me"));
    // Being linked depends on "me" alone, so a reply can be linked and still carry no partner.
    result.linked = me.isObject();
    if (me.isObject()) {
        result.myCheers = SocialRequest::flag(me.toObject(), QLatin1String("cheers"));
    }
    const QJsonValue partner = reply.value(QLatin1String("partner"));
    if (partner.isObject()) {
        const QJsonObject object = partner.toObject();
        Partner read;
        read.name = SocialRequest::text(object, QLatin1String("name")).value_or(u"Your partner"_s);
        for (const QJsonValue &entry : object.value(QLatin1String("days")).toArray()) {
            const QJsonObject day = entry.toObject();
            const QJsonValue date = day.value(QLatin1String("date"));
            const QJsonValue kept = day.value(QLatin1String("kept"));
            // An entry of the wrong type is left out while the others stay: a "kept" of 1 is not
            // taken as true.
            if (date.isString() && kept.isBool())
                read.days.append(Day{date.toString(), kept.toBool()});
        }
        read.streak = Json::toInteger(object.value(QLatin1String("streak"))).value_or(0);
        // A time in another form, such as one with fractional seconds, leaves sharedAt empty but
        // keeps the partner.
        if (const auto sharedAt = SocialRequest::text(object, QLatin1String("sharedAt")))
            read.sharedAt = Iso8601::withoutFractions(*sharedAt);
        read.cheersOn = SocialRequest::flag(object, QLatin1String("cheersOn"));
        result.partner = read;
    }
    // A missing or malformed "invite" becomes an empty object here, so no separate check is
    // needed.
    const QJsonObject invite = reply.value(QLatin1String("invite")).toObject();
    if (const auto expiresAt = SocialRequest::text(invite, QLatin1String("expiresAt")))
        result.openInvite = Iso8601::withoutFractions(*expiresAt);
    for (const QJsonValue &cheer : reply.value(QLatin1String("cheers")).toArray()) {
        if (const auto id = SocialRequest::text(cheer.toObject(), QLatin1String("id")))
            result.cheersIn.append(*id);
    }
    for (const QJsonValue &day : reply.value(QLatin1String("cheeredOn")).toArray()) {
        // Compared as text, so the day must be written exactly like the store's own key to count.
        if (day.isString() && day.toString() == todayKey)
            result.cheeredToday = true;
    }
    return result;
}

PartnerClient::Invite PartnerClient::readInvite(const QJsonObject &reply)
{
    return Invite{SocialRequest::text(reply, QLatin1String("code")), SocialRequest::text(reply, QLatin1String("link"))};
}

PartnerClient::PartnerClient(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
{}

// The arguments are taken by value so that they live in the coroutine itself while it waits;
// references could outlive the caller's strings. The status is updated and changed() emitted on
// failure too, and callers learn of a failure by the empty result.
QCoro::Task<std::optional<QJsonObject>> PartnerClient::request(QByteArray method, QString path,
                                                               std::optional<QJsonObject> body)
{
    const SocialRequest::Outcome outcome =
        co_await SocialRequest::send(m_parts.link, method, path, std::move(body), {}, partnerSilentCode);
    m_status.take(outcome);
    Q_EMIT changed();
    co_return outcome.reply;
}

void PartnerClient::apply(const QJsonObject &reply)
{
    const Partnership read = PartnerClient::read(reply, m_parts.today.todayKey());
    m_linked = read.linked;
    // The one field that keeps its old value when the reply does not state it. The rest are
    // overwritten, so a reply without a partner clears the partner; pass only full partnership
    // replies.
    if (read.myCheers)
        m_myCheers = *read.myCheers;
    m_partner = read.partner;
    m_openInvite = read.openInvite;
    m_cheersIn = read.cheersIn;
    m_cheeredToday = read.cheeredToday;
    Q_EMIT changed();
}

QCoro::Task<> PartnerClient::refresh()
{
    // Stays set through the sharing below as well, so loading() ends only after both requests.
    m_loading = true;
    m_status.error.reset();
    Q_EMIT changed();
    if (const auto reply = co_await request("GET"_ba, u"api/partner"_s))
        apply(*reply);
    // Tested after apply(), so a link found by this very read is used at once. When the read
    // failed, the value from the last applied reply decides.
    if (m_linked)
        co_await shareMyDays();
    m_loading = false;
    Q_EMIT changed();
}

QJsonObject PartnerClient::snapshot() const
{
    const TodayStore &today = m_parts.today;
    const QDateTime now = today.now();
    QJsonArray days;
    // Counts down to put the oldest day first: on 2026-01-15 the keys run from 2026-01-09 to
    // 2026-01-15.
    for (int n = 6; n >= 0; --n) {
        const QString key = TodayStore::dayKey(now.date().addDays(-n));
        const auto record = today.days().constFind(key);
        // A day without a record is still sent, as not kept, so the list has seven entries.
        const bool kept = record != today.days().constEnd() && Streaks::kept(*record);
        days.append(QJsonObject{{u"date"_s, key}, {u"kept"_s, kept}});
    }
    const int streak = Streaks::compute(today, m_parts.keptDays, now).days;
    return QJsonObject{{u"days"_s, days}, {u"streak"_s, streak}, {u"planDay"_s, QJsonValue::Null}};
}

QCoro::Task<> PartnerClient::shareMyDays()
{
    const QJsonObject body{{u"snapshot"_s, snapshot()}};
    // The reply is applied directly; calling refresh() here would loop, since refresh() itself
    // calls this method when linked.
    if (const auto reply = co_await request("PUT"_ba, u"api/partner"_s, body))
        apply(*reply);
}

QCoro::Task<> PartnerClient::invite(QString name)
{
    const QJsonObject body{{u"name"_s, name}};
    const auto reply = co_await request("POST"_ba, u"api/partner/invite"_s, body);
    if (!reply)
        co_return;
    // Taken over before refresh(), because partnership replies do not carry them into this state.
    // A failed invite leaves the earlier code and link in place.
    const Invite made = readInvite(*reply);
    m_code = made.code;
    m_link = made.link;
    Q_EMIT changed();
    co_await refresh();
}

QCoro::Task<std::optional<QString>> PartnerClient::lookUp(QString code)
{
    // The same path as join() but without "accept", which is what sets asking about a code apart
    // from taking it. The shared status still changes through request().
    const QJsonObject body{{u"code"_s, code}};
    const auto reply = co_await request("POST"_ba, u"api/partner/join"_s, body);
    if (!reply)
        co_return std::nullopt;
    co_return SocialRequest::text(*reply, QLatin1String("inviterName"));
}

QCoro::Task<> PartnerClient::join(QString code, QString name)
{
    const QJsonObject body{{u"code"_s, code}, {u"accept"_s, true}, {u"name"_s, name}};
    const auto reply = co_await request("POST"_ba, u"api/partner/join"_s, body);
    if (!reply)
        co_return;
    // The join reply is itself a partnership, so it is applied without another read, and the
    // user's days follow at once.
    apply(*reply);
    co_await shareMyDays();
}

QCoro::Task<> PartnerClient::cheer()
{
    const QJsonObject body{{u"today"_s, m_parts.today.todayKey()}};
    const auto reply = co_await request("POST"_ba, u"api/partner/cheer"_s, body);
    // The reply serves only as a sign of success; cheeredToday() changes when refresh() reads the
    // partnership again.
    if (reply)
        co_await refresh();
}

QCoro::Task<> PartnerClient::setCheers(bool on)
{
    // Both settings travel together, so switching cheers either way also sends sharePlanName as
    // false.
    const QJsonObject settings{{u"cheers"_s, on}, {u"sharePlanName"_s, false}};
    const QJsonObject body{{u"settings"_s, settings}};
    if (const auto reply = co_await request("PUT"_ba, u"api/partner"_s, body))
        apply(*reply);
}

QCoro::Task<> PartnerClient::markCheersSeen()
{
    // With nothing to mark, no request is made and the status stays as it was. After a request the
    // list is not emptied here; the next applied reply replaces it.
    if (m_cheersIn.isEmpty())
        co_return;
    const QJsonObject body{{u"ids"_s, QJsonArray::fromStringList(m_cheersIn)}};
    co_await request("PATCH"_ba, u"api/partner/cheer"_s, body);
}

QCoro::Task<> PartnerClient::leave()
{
    co_await request("DELETE"_ba, u"api/partner"_s);
    // Dropped whether or not the request succeeded. The partner and the linked flag, by contrast,
    // change only with the reply that refresh() applies.
    m_code.reset();
    m_link.reset();
    Q_EMIT changed();
    co_await refresh();
}

/*
 * Runs a check-in sync pass as a chain of coroutines: run() gates it, syncCheckins() fetches the
 * table, lets pull() fill local gaps and sends what pushBody() picks, pullName() follows only if
 * that worked, and finish() records the outcome. Days are spelled unpadded in the table and
 * zero-padded in the store, so macKey() has to come before any comparison with store keys.
 * m_running is the shared lock, set once a user id is known and released in finish(). This object
 * can be destroyed during a co_await, so the coroutines test a QPointer to it before touching
 * members again.
 */
#include "PhoneSync.h"

#include "Account.h"
#include "Clock.h"
#include "Defaults.h"
#include "Iso8601.h"
#include "Json.h"
#include "Log.h"
#include "Text.h"
#include "TodayStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

const QString PhoneSync::onKey = QStringLiteral("phoneSyncOn");
const QString PhoneSync::syncedAtKey = QStringLiteral("phoneSyncedAt");
const QString PhoneSync::nameKey = QStringLiteral("partnerName");

namespace {

// These names serve both as table columns and as keys of a stored check-in. Their order must match
// the scores in Row, because readRows() and pull() pair them by index, and there must be no more
// of them than the four-element score array holds.
const QStringList axes{u"stability"_s, u"execution"_s, u"regulation"_s, u"closure"_s};

// The pieces of a day between its hyphens, each a decimal number; none unless there are exactly three.
std::optional<std::array<int, 3>> threeNumbers(QStringView text)
{
    QList<int> numbers;
    for (QStringView piece : text.split(u'-', Qt::SkipEmptyParts)) {
        bool ok = false;
        // Base 10 reads "08" as 8; base 0 would take the leading zero for octal and reject it.
        const int number = piece.toInt(&ok, 10);
        if (ok)
            numbers.append(number);
    }
    if (numbers.size() != 3)
        return std::nullopt;
    return std::array<int, 3>{numbers[0], numbers[1], numbers[2]};
}

} // namespace

PhoneSync::PhoneSync(Clock &clock, Defaults &defaults, TodayStore &today, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_defaults(defaults)
    , m_today(today)
{}

// Defined here because the header only forward-declares Timer, and the unique_ptr needs the
// complete type to delete it.
PhoneSync::~PhoneSync() = default;

void PhoneSync::start(Account *account)
{
    // Set before the first run(), which gives up without an account.
    m_account = account;
    m_timer = m_clock.createTimer();
    m_timer->setSingleShot(false);
    // The returned task is dropped, yet the coroutine goes on, since a QCoro task starts at once
    // and does not need its handle to finish.
    connect(m_timer.get(), &Timer::timeout, this, [this] { run(); });
    m_timer->start(900s);
    run();
}

bool PhoneSync::on() const
{
    return m_defaults.boolean(onKey).value_or(true);
}

void PhoneSync::setOn(bool on)
{
    m_defaults.setBoolean(onKey, on);
    Q_EMIT changed();
    if (on)
        run();
}

std::optional<QDateTime> PhoneSync::lastSynced() const
{
    return m_defaults.date(syncedAtKey);
}

// Zero padding makes string order equal date order for four-digit years, which pull() relies on
// when it compares with the oldest kept key. A month of 13 or a day of 0 gives none.
std::optional<QString> PhoneSync::macKey(QStringView phoneDay)
{
    const auto numbers = threeNumbers(phoneDay);
    if (!numbers || (*numbers)[1] < 1 || (*numbers)[1] > 12 || (*numbers)[2] < 1 || (*numbers)[2] > 31)
        return std::nullopt;
    return QString::asprintf("%04d-%02d-%02d", (*numbers)[0], (*numbers)[1], (*numbers)[2]);
}

std::optional<QString> PhoneSync::phoneKey(QStringView macKey)
{
    const auto numbers = threeNumbers(macKey);
    if (!numbers)
        return std::nullopt;
    // Plain %d drops the padding, so "2024-05-03" goes out as "2024-5-3", the spelling the table
    // uses.
    return QString::asprintf("%d-%d-%d", (*numbers)[0], (*numbers)[1], (*numbers)[2]);
}

// One malformed row rejects the whole reply, and the pass then fails before anything is adopted or
// sent. Skipping the row instead would make its day look absent from the table and get it pushed.
std::optional<QList<PhoneSync::Row>> PhoneSync::readRows(const QByteArray &reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (!document.isArray())
        return std::nullopt;
    QList<Row> rows;
    rows.reserve(document.array().size());
    for (const QJsonValue &element : document.array()) {
        const QJsonObject object = element.toObject();
        const QJsonValue day = object.value(QLatin1String("day"));
        if (!element.isObject() || !day.isString())
            return std::nullopt;
        std::array<int, 4> scores{};
        for (qsizetype i = 0; i < axes.size(); ++i) {
            const std::optional<int> score = Json::toInt(object.value(axes[i]));
            if (!score)
                return std::nullopt;
            scores[i] = *score;
        }
        std::optional<int> authenticity;
        const QJsonValue given = object.value(QLatin1String("authenticity"));
        // A missing member and an explicit null both mean "not given"; any other value has to read
        // as an integer.
        if (!given.isUndefined() && !given.isNull()) {
            authenticity = Json::toInt(given);
            if (!authenticity)
                return std::nullopt;
        }
        rows.append(Row{day.toString(), scores[0], scores[1], scores[2], scores[3], authenticity});
    }
    return rows;
}

std::optional<QString> PhoneSync::readName(const QByteArray &reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (!document.isArray() || document.array().isEmpty())
        return std::nullopt;
    // A level that is missing or of the wrong type yields an empty object or an undefined value,
    // so the single string test below covers every such case.
    const QJsonValue name = document.array()
                                .first()
                                .toObject()
                                .value(QLatin1String("answers"))
                                .toObject()
                                .value(QLatin1String("preferredName"));
    if (!name.isString())
        return std::nullopt;
    const QString trimmed = Text::trimSpaces(name.toString());
    if (trimmed.isEmpty())
        return std::nullopt;
    // Cutting after the trim keeps leading blanks from using up the 40 characters.
    return Text::firstCharacters(trimmed, longestName);
}

QCoro::Task<> PhoneSync::run()
{
    if (!on() || m_running)
        co_return;
    // Counted before the sign-in test, so a pass asked for while signed out still adds one.
    ++m_passes;
    if (!m_account || !m_account->signedIn())
        co_return;
    QPointer<PhoneSync> self(this);
    const std::optional<QString> user = co_await m_account->userID();
    // m_running is tested again because another pass may have got under way while this one waited
    // for the user id.
    if (!self || !user || m_running || !m_account)
        co_return;
    // From here on, each path on which this object survives must reach finish(), or the lock stays
    // set and later passes end at once.
    m_running = true;
    Q_EMIT changed();

    std::optional<Counts> counts = co_await syncCheckins(*user);
    if (!self)
        co_return;
    // A failed name fetch turns the whole pass into a failure, although check-ins already adopted
    // or sent stay so. Without counts the name is not asked for.
    if (counts && !co_await pullName(*user))
        counts.reset();
    if (self)
        finish(counts);
}

void PhoneSync::finish(std::optional<Counts> counts)
{
    if (counts) {
        m_defaults.setDate(syncedAtKey, m_clock.now());
        // A success that took nothing clears the last result, including an earlier failure.
        m_lastResult = counts->pulled > 0 ? std::optional(Result{false, counts->pulled}) : std::nullopt;
        Log::write(u"phone sync ok pushed="_s + QString::number(counts->pushed) + u" pulled="_s +
                   QString::number(counts->pulled));
    } else {
        m_lastResult = Result{true, 0};
        Log::write(u"phone sync failed"_s);
    }
    // Released before the signals, so a slot that calls run() is not turned away by the pass just
    // ending.
    m_running = false;
    Q_EMIT changed();
    Q_EMIT passFinished();
}

int PhoneSync::pull(const QList<Row> &rows)
{
    // Rows older than the days the store keeps would be adopted again by every pass.
    const QString oldest = m_today.oldestKeptKey();
    int pulled = 0;
    for (const Row &row : rows) {
        const std::optional<QString> key = macKey(row.day);
        if (!key || *key < oldest)
            continue;
        // A check-in made here wins over the phone's; a day whose record exists without a check-in
        // can still be filled.
        const auto record = m_today.days().constFind(*key);
        if (record != m_today.days().constEnd() && record->checkin)
            continue;
        const TodayStore::Checkin checkin{
            {axes[0], row.stability}, {axes[1], row.execution}, {axes[2], row.regulation}, {axes[3], row.closure}};
        // An authenticity outside 1 to 5, such as 7, is dropped while the day's four scores are
        // still adopted.
        const bool inRange = row.authenticity && *row.authenticity >= 1 && *row.authenticity <= 5;
        m_today.adoptCheckin(*key, checkin, inRange ? row.authenticity : std::nullopt);
        ++pulled;
    }
    return pulled;
}

// Writes the number of rows built to count, which must not be null; syncCheckins() uses it to
// decide whether to send at all.
QByteArray PhoneSync::pushBody(const QString &user, const QSet<QString> &remote, int *count) const
{
    const QString todayKey = m_today.todayKey();
    const QString updatedAt = Iso8601::format(m_clock.now());
    QJsonArray rows;
    for (auto it = m_today.days().constBegin(); it != m_today.days().constEnd(); ++it) {
        // Today goes out even when the table has it, since its check-in may have changed here
        // since the last pass.
        if (remote.contains(it.key()) && it.key() != todayKey)
            continue;
        const std::optional<TodayStore::Checkin> &checkin = it->checkin;
        const std::optional<QString> day = phoneKey(it.key());
        // A day missing even one axis is left out, so value() below never falls back to a default
        // score.
        if (!checkin || !day ||
            !std::all_of(axes.begin(), axes.end(), [&](const QString &axis) { return checkin->contains(axis); }))
            continue;
        QJsonObject row{{u"user_id"_s, user}, {u"day"_s, *day}};
        // Scores are forced into 1 to 5 on the way out: 0 is sent as 1 and 9 as 5.
        for (const QString &axis : axes)
            row.insert(axis, std::clamp(checkin->value(axis), 1, 5));
        if (it->authenticity)
            row.insert(u"authenticity"_s, std::clamp(*it->authenticity, 1, 5));
        const QDate date = TodayStore::dateOfKey(it.key());
        const QDateTime start = date.isValid() ? date.startOfDay() : m_clock.now();
        // 43200 seconds are twelve hours, so a past day is stamped noon local time when its clocks
        // do not change.
        row.insert(u"created_at"_s, Iso8601::format(start.addSecs(43200)));
        row.insert(u"updated_at"_s, updatedAt);
        rows.append(row);
    }
    *count = int(rows.size());
    return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

QCoro::Task<std::optional<PhoneSync::Counts>> PhoneSync::syncCheckins(QString user)
{
    QPointer<PhoneSync> self(this);
    const QString fetch =
        u"daily_checkins?select=day,stability,execution,regulation,closure,authenticity&user_id=eq."_s + user +
        u"&order=day.desc&limit="_s + QString::number(mostRows);
    const Account::Outcome<QByteArray> fetched = co_await m_account->rest("GET"_ba, fetch);
    if (!self || !m_account || !fetched.value)
        co_return std::nullopt;
    const std::optional<QList<Row>> rows = readRows(*fetched.value);
    if (!rows)
        co_return std::nullopt;

    // Days are normalised to the store's spelling, so the table's "2024-5-3" matches the key
    // "2024-05-03" in pushBody().
    QSet<QString> remote;
    for (const Row &row : *rows) {
        if (const auto key = macKey(row.day))
            remote.insert(*key);
    }
    Counts counts;
    counts.pulled = pull(*rows);
    const QByteArray body = pushBody(user, remote, &counts.pushed);
    // Nothing to send is still a success, and the pulled count is reported.
    if (counts.pushed == 0)
        co_return counts;
    // The upsert on user and day updates a row that already exists; a plain insert would conflict
    // when today is sent again.
    const Account::Outcome<QByteArray> pushed = co_await m_account->rest(
        "POST"_ba, u"daily_checkins?on_conflict=user_id,day"_s, body, u"resolution=merge-duplicates,return=minimal"_s);
    if (!self || !pushed.value)
        co_return std::nullopt;
    co_return counts;
}

// A name already set here is kept and costs no request; one made only of blanks counts as empty.
// False means the request failed.
QCoro::Task<bool> PhoneSync::pullName(QString user)
{
    if (!Text::trimSpaces(m_defaults.text(nameKey).value_or(QString())).isEmpty())
        co_return true;
    QPointer<PhoneSync> self(this);
    const QString path = u"rudizovnt_profiles?select=answers&user_id=eq."_s + user + u"&limit=1"_s;
    const Account::Outcome<QByteArray> reply = co_await m_account->rest("GET"_ba, path);
    if (!self || !reply.value)
        co_return false;
    // A profile without a usable name leaves the setting alone and still counts as success.
    if (const std::optional<QString> name = readName(*reply.value))
        m_defaults.setText(nameKey, *name);
    co_return true;
}

/*
 * Keeps a statement, its replaced wordings and an optional season in memory, and writes them to
 * the defaults as one JSON record. The constructor reads that record once, and savedFrom accepts
 * it as a whole or not at all. Changes to the season pass through setSeason, which swaps in a
 * complete new value, signals and then saves, so listeners run before the write. evidence and
 * leads change nothing; they combine this state with the day store's records and the clock into
 * counts and lines of text.
 */
#include "DharmaStore.h"

#include "Clock.h"
#include "Defaults.h"
#include "Json.h"
#include "StoredJson.h"
#include "TimeText.h"
#include "TodayStore.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

const QString DharmaStore::key = u"dharma"_s;

namespace {

// A decoded record is held here, apart from the store, so the store's members change only once
// every part has been read.
struct Saved
{
    QString statement;
    QList<DharmaStore::Draft> drafts;
    std::optional<DharmaStore::Season> season;
};

std::optional<QStringList> textsFrom(const QJsonValue &json, QString *error)
{
    return Json::decodeList<QString>(
        json, [](const QJsonValue &item, QString *e) { return Json::toText(item, e); }, error);
}

std::optional<DharmaStore::Draft> draftFrom(const QJsonValue &json, QString *error)
{
    const std::optional<QJsonObject> object = Json::toObject(json, error);
    if (!object)
        return std::nullopt;
    const std::optional<QString> text = Json::toText(object->value("text"_L1), error);
    const std::optional<QDateTime> at = Json::toDate(object->value("at"_L1), error);
    if (!text || !at)
        return std::nullopt;
    return DharmaStore::Draft{*text, *at};
}

std::optional<DharmaStore::Season> seasonFrom(const QJsonValue &json, QString *error)
{
    const std::optional<QJsonObject> object = Json::toObject(json, error);
    if (!object)
        return std::nullopt;
    const std::optional<QDateTime> since = Json::toDate(object->value("since"_L1), error);
    const std::optional<QString> raw = Json::toText(object->value("phase"_L1), error);
    // The text is looked up only when there is one, because dereferencing an empty optional is
    // undefined.
    const std::optional<DharmaStore::Phase> phase = raw ? DharmaStore::phase(*raw) : std::nullopt;
    const std::optional<QStringList> outgrowing = textsFrom(object->value("outgrowing"_L1), error);
    const std::optional<QStringList> holding = textsFrom(object->value("holding"_L1), error);
    const std::optional<QStringList> emerging = textsFrom(object->value("emerging"_L1), error);
    if (!since || !phase || !outgrowing || !holding || !emerging)
        return std::nullopt;
    return DharmaStore::Season{*since, *phase, *outgrowing, *holding, *emerging};
}

// The whole record or nothing: a missing key or an unknown phase makes it unreadable.
std::optional<Saved> savedFrom(const QJsonValue &json, QString *error)
{
    const std::optional<QJsonObject> object = Json::toObject(json, error);
    if (!object)
        return std::nullopt;
    const std::optional<QString> statement = Json::toText(object->value("statement"_L1), error);
    const std::optional<QList<DharmaStore::Draft>> drafts =
        Json::decodeList<DharmaStore::Draft>(object->value("drafts"_L1), draftFrom, error);
    if (!statement || !drafts)
        return std::nullopt;
    Saved saved{*statement, *drafts, std::nullopt};
    // save leaves this key out when there is no season, so its absence is a valid state. A key
    // that is present must decode, or the statement and drafts are refused along with it.
    if (object->contains("season"_L1)) {
        saved.season = seasonFrom(object->value("season"_L1), error);
        if (!saved.season)
            return std::nullopt;
    }
    return saved;
}

bool isOutcome(const std::optional<QString> &outcome, const QString &raw)
{
    return outcome && *outcome == raw;
}

// The heading goes away together with an empty list. " Emerging: " with the items a and b gives "
// Emerging: a; b.", and the leading space in the head separates the piece from the sentence before
// it.
QString listPiece(const QString &head, const QStringList &items)
{
    return items.isEmpty() ? QString() : head + items.join(u"; "_s) + u'.';
}

} // namespace

DharmaStore::DharmaStore(Defaults &defaults, const Clock &clock, const TodayStore &today, QString localeName,
                         QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_today(today)
    , m_localeName(std::move(localeName))
{
    // Runs after the references are bound, since load uses the defaults and the clock. The store
    // keeps references to these and to the day store, so all three must outlive it.
    load();
}

// These words are what the stored record holds, so changing one makes seasons saved under the old
// word unreadable. They are separate from label, whose wording can change freely.
QString DharmaStore::rawValue(Phase phase)
{
    switch (phase) {
    case Phase::Ending:
        return u"ending"_s;
    case Phase::Between:
        return u"between"_s;
    case Phase::Beginning:
        return u"beginning"_s;
    }
    return {};
}

std::optional<DharmaStore::Phase> DharmaStore::phase(const QString &raw)
{
    // Going through rawValue keeps reading and writing in step. A new phase must also be added to
    // this list, or it would be saved but never read back.
    for (const Phase phase : {Phase::Ending, Phase::Between, Phase::Beginning})
        if (rawValue(phase) == raw)
            return phase;
    return std::nullopt;
}

// QT_TRID_NOOP only marks the text for the translation tools and returns it as it is.
QString DharmaStore::label(Phase phase)
{
    switch (phase) {
    case Phase::Ending:
        return QString::fromUtf8(QT_TRID_NOOP("An ending"));
    case Phase::Between:
        return QString::fromUtf8(QT_TRID_NOOP("The in-between"));
    case Phase::Beginning:
        return QString::fromUtf8(QT_TRID_NOOP("A new beginning"));
    }
    return {};
}

void DharmaStore::load()
{
    const std::optional<Saved> saved = StoredJson::load(m_defaults, key, m_clock, savedFrom);
    if (!saved)
        return;
    // The members are set directly and not through the setters, so loading sends no signal and
    // writes nothing back.
    m_statement = saved->statement;
    m_drafts = saved->drafts;
    m_season = saved->season;
}

// Writes the full record each time. The keys and value types must match what savedFrom, draftFrom
// and seasonFrom expect, because one mismatch makes the whole record unreadable at the next start.
void DharmaStore::save()
{
    QJsonArray drafts;
    for (const Draft &draft : std::as_const(m_drafts))
        drafts.append(QJsonObject{{u"text"_s, draft.text}, {u"at"_s, Json::fromDate(draft.at)}});
    QJsonObject record{{u"statement"_s, m_statement}, {u"drafts"_s, drafts}};
    if (m_season)
        record.insert(u"season"_s, QJsonObject{{u"since"_s, Json::fromDate(m_season->since)},
                                               {u"phase"_s, rawValue(m_season->phase)},
                                               {u"outgrowing"_s, QJsonArray::fromStringList(m_season->outgrowing)},
                                               {u"holding"_s, QJsonArray::fromStringList(m_season->holding)},
                                               {u"emerging"_s, QJsonArray::fromStringList(m_season->emerging)}});
    StoredJson::save(m_defaults, key, record);
}

void DharmaStore::saveStatement(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_statement)
        return;
    // An empty statement leaves no draft. From nothing, saving A adds no draft, saving B then adds
    // the draft A, and saving only blanks adds the draft B and clears the statement.
    if (!m_statement.isEmpty())
        m_drafts.append({m_statement, m_clock.now()});
    m_statement = trimmed;
    Q_EMIT statementChanged();
    save();
}

void DharmaStore::setSeason(const std::optional<Season> &season)
{
    // There is no comparison with the current season, so an equal one also signals and saves.
    m_season = season;
    Q_EMIT seasonChanged();
    save();
}

void DharmaStore::startSeason()
{
    setSeason(Season{m_clock.now(), Phase::Between, {}, {}, {}});
}

void DharmaStore::setPhase(Phase phase)
{
    // The change is made on a copy, which setSeason then puts in place. Without a season the copy
    // is empty, and seasonChanged is still sent.
    std::optional<Season> season = m_season;
    if (season)
        season->phase = phase;
    setSeason(season);
}

QStringList DharmaStore::list(List which) const
{
    if (!m_season)
        return {};
    switch (which) {
    case List::Outgrowing:
        return m_season->outgrowing;
    case List::Holding:
        return m_season->holding;
    case List::Emerging:
        return m_season->emerging;
    }
    return {};
}

void DharmaStore::setList(List which, const QStringList &items)
{
    std::optional<Season> season = m_season;
    if (season) {
        switch (which) {
        case List::Outgrowing:
            season->outgrowing = items;
            break;
        case List::Holding:
            season->holding = items;
            break;
        case List::Emerging:
            season->emerging = items;
            break;
        }
    }
    setSeason(season);
}

bool DharmaStore::addItem(List which, const QString &text)
{
    // The season is checked before setList, which would otherwise signal and save with nothing
    // added while this method returned true. An item already in the list is added again.
    const QString item = text.trimmed();
    if (item.isEmpty() || !m_season)
        return false;
    setList(which, list(which) << item);
    return true;
}

void DharmaStore::removeItem(List which, int index)
{
    QStringList items = list(which);
    // Without a season the list is empty, so every index is out of range and nothing is signalled
    // or written.
    if (index < 0 || index >= items.size())
        return;
    items.removeAt(index);
    setList(which, items);
}

DharmaStore::Evidence DharmaStore::evidence(int days, const QDateTime &now) const
{
    Evidence evidence;
    // Days are calendar dates in local time, so a day shortened or lengthened by a clock change
    // still counts as one. With days = 3 and now on 10 March, the loop looks up 10, 9 and 8 March;
    // with 0 or less it looks up none.
    const QDate today = now.toLocalTime().date();
    const QMap<QString, TodayStore::Day> &records = m_today.days();
    for (int i = 0; i < days; ++i) {
        const auto found = records.constFind(TodayStore::dayKey(today.addDays(-i)));
        if (found == records.cend())
            continue;
        const TodayStore::Day &day = found.value();
        if (isOutcome(day.outcome, u"kept"_s))
            ++evidence.kept;
        else if (isOutcome(day.outcome, u"half"_s))
            ++evidence.half;
        else if (isOutcome(day.outcome, u"letGo"_s))
            ++evidence.letGo;
        else
            continue;
        // Only days with one of the three outcomes get this far. A value equal to neither true nor
        // false adds to neither count, so these two can total less than kept, half and letGo
        // together.
        if (day.forTheWork == true)
            ++evidence.forTheWork;
        else if (day.forTheWork == false)
            ++evidence.forWhatItGot;
    }
    return evidence;
}

QStringList DharmaStore::leads() const
{
    QStringList lines;
    if (!m_statement.isEmpty())
        lines.append(u"[VELLMORA DHARMA] My dharma, in my own words: \""_s + m_statement +
                     u"\". Use my words when it comes up, and only rewrite them if I ask."_s);
    const Evidence e = evidence(evidenceDays, m_clock.now());
    // With 12 kept, 3 half and 0 let go the sum is 15 and the line appears; with no outcomes it is
    // left out. The text spells out 30 days itself, so it has to change together with
    // evidenceDays, and the arg calls must keep the order of the place markers.
    if (e.kept + e.half + e.letGo > 0)
        lines.append(u"[VELLMORA DHARMA] From my Evening closes on this computer in the last 30 days: %1 kept, %2 "
                     "half, %3 let go; %4 done for the work itself, %5 for what they would get me."_s.arg(e.kept)
                         .arg(e.half)
                         .arg(e.letGo)
                         .arg(e.forTheWork)
                         .arg(e.forWhatItGot));
    // The line is joined with + and not with arg, so a "%1" in the user's own items stays plain
    // text. A season in between whose only item is work under holding reads "now in the
    // in-between. Holding steady: work." before the closing requests.
    if (m_season)
        lines.append(u"[VELLMORA SEASON] pivot. I said yes to being in a pivot season, since "_s +
                     TimeText::mediumDate(m_season->since, m_localeName) + u", now in "_s +
                     label(m_season->phase).toLower() + u'.' + listPiece(u" Outgrowing: "_s, m_season->outgrowing) +
                     listPiece(u" Holding steady: "_s, m_season->holding) +
                     listPiece(u" Emerging: "_s, m_season->emerging) +
                     u" Don't ask again whether it is a season. Ask more and push less, grieve the old self with me "
                     "before building the new one, no pressure on a big decision that is hard to undo, and never take "
                     "sides about a person I'm growing away from."_s);
    return lines;
}

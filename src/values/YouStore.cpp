/*
 * Holds the chosen values and the people in memory and mirrors both into one JSON record. Loading
 * checks the whole record before it touches either list; after that each change goes through a
 * setter that replaces a list, signals and then writes the record. The rest reads from those lists
 * or from a person handed in: lines for the companion, and the message and link for reaching
 * someone.
 */
#include "YouStore.h"

#include "BrowserOpener.h"
#include "Defaults.h"
#include "Log.h"
#include "Pasteboard.h"
#include "StoredJson.h"
#include "Text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <optional>

using namespace Qt::StringLiterals;

const QString YouStore::key = u"youStore"_s;
const QString YouStore::hardNightMessage = u"Hey, I'm having a hard night. Can you talk?"_s;

namespace {

struct Saved
{
    QStringList values;
    QList<YouStore::Person> people;
};

std::optional<QStringList> youValuesFrom(const QJsonValue &json)
{
    if (!json.isArray())
        return std::nullopt;
    QStringList values;
    for (const QJsonValue &entry : json.toArray()) {
        if (!entry.isString())
            return std::nullopt;
        values.append(entry.toString());
    }
    return values;
}

std::optional<QList<YouStore::Person>> youPeopleFrom(const QJsonValue &json)
{
    if (!json.isArray())
        return std::nullopt;
    QList<YouStore::Person> people;
    for (const QJsonValue &entry : json.toArray()) {
        const QJsonObject person = entry.toObject();
        const QJsonValue id = person.value("id"_L1);
        const QJsonValue name = person.value("name"_L1);
        const QJsonValue reach = person.value("reach"_L1);
        // A non-object entry turns into an empty object above, so the lookups are harmless and the
        // entry is refused here. An empty name or reach passes, a missing one does not.
        if (!entry.isObject() || !id.isString() || !name.isString() || !reach.isString())
            return std::nullopt;
        // Only the hyphenated 36-character form, in either case.
        const QString text = id.toString();
        const QUuid uuid = QUuid::fromString(text);
        // QUuid also parses the braced form of 38 characters, so the length is checked separately;
        // malformed text gives a null id.
        if (text.size() != 36 || uuid.isNull())
            return std::nullopt;
        people.append({uuid, name.toString(), reach.toString()});
    }
    return people;
}

// The whole record or nothing: one bad field in any person empties both lists.
std::optional<Saved> savedFrom(const QJsonValue &json, QString *)
{
    if (!json.isObject())
        return std::nullopt;
    const std::optional<QStringList> values = youValuesFrom(json.toObject().value("values"_L1));
    const std::optional<QList<YouStore::Person>> people = youPeopleFrom(json.toObject().value("people"_L1));
    // A missing key reads as undefined, which is no array, so both keys must be present. Empty
    // arrays are fine.
    if (!values || !people)
        return std::nullopt;
    return Saved{*values, *people};
}

} // namespace

YouStore::YouStore(Defaults &defaults, const Clock &clock, Pasteboard &pasteboard, BrowserOpener &opener,
                   QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_pasteboard(pasteboard)
    , m_opener(opener)
{
    // The clock serves this load only and is not kept.
    load(clock);
}

void YouStore::load(const Clock &clock)
{
    // The members are set directly: going through the setters would signal and write the record
    // back while it is being loaded.
    if (const std::optional<Saved> saved = StoredJson::load(m_defaults, key, clock, savedFrom)) {
        m_values = saved->values;
        m_people = saved->people;
    }
}

void YouStore::save()
{
    QJsonArray people;
    // Ids are written without braces because youPeopleFrom accepts just the 36-character form;
    // with braces the next load would refuse the whole record.
    for (const Person &person : std::as_const(m_people))
        people.append(QJsonObject{{u"id"_s, person.id.toString(QUuid::WithoutBraces).toUpper()},
                                  {u"name"_s, person.name},
                                  {u"reach"_s, person.reach}});
    // Both lists go out even when one changed, since they share the key and a partial record would
    // not load.
    StoredJson::save(m_defaults, key,
                     QJsonObject{{u"values"_s, QJsonArray::fromStringList(m_values)}, {u"people"_s, people}});
}

void YouStore::setValues(const QStringList &values)
{
    // The list is taken as given; toggleValue and the picker's addCustom keep the limit. The
    // member changes before the signal, so a listener that reads values() at once gets the new
    // list.
    m_values = values;
    Q_EMIT valuesChanged();
    save();
}

void YouStore::setPeople(const QList<Person> &people)
{
    m_people = people;
    Q_EMIT peopleChanged();
    save();
}

void YouStore::toggleValue(const QString &value)
{
    QStringList values = m_values;
    // Removal is tried before the limit is looked at, so a chosen value can still be dropped when
    // three are chosen.
    if (values.removeOne(value)) {
        setValues(values);
        return;
    }
    // When full, nothing changes, so there is no signal and no write.
    if (values.size() >= maxValues)
        return;
    values.append(value);
    setValues(values);
}

QStringList YouStore::leads() const
{
    QStringList lines;
    if (!m_values.isEmpty())
        lines.append(u"[VELLMORA VALUES] My orlin, what I want my days to stand for: "_s + m_values.join(u", "_s) +
                     u'.');
    QStringList firstNames;
    for (const Person &person : m_people) {
        // Skipping empty parts lets leading or doubled spaces pass: "  Ada Lee" gives "Ada". An
        // empty name is left out of the line.
        const QStringList pieces = person.name.split(u' ', Qt::SkipEmptyParts);
        const QString first = pieces.isEmpty() ? person.name : pieces.first();
        if (!first.isEmpty())
            firstNames.append(first);
    }
    if (!firstNames.isEmpty())
        lines.append(u"[VELLMORA PEOPLE] Who I'd call on a hard night: "_s + firstNames.join(u", "_s) +
                     u". Only bring them up when a conversation is heavy, and only to help me reach them myself."_s);
    return lines;
}

QUrl YouStore::handoffUrl(const QString &reach)
{
    // One address: letters, digits and . _ + - before the @, a dotted host name after it. Nothing that could
    // start a query (?), list another recipient (, ;) or smuggle an escape (%).
    static const QRegularExpression email(uR"(\A[\p{L}\p{N}._+\-]+@[\p{L}\p{N}\-]+(\.[\p{L}\p{N}\-]+)+\z)"_s);
    // An optional plus, then ASCII digits with the usual separators; at least three digits.
    static const QRegularExpression phone(uR"(\A\+?[0-9][0-9 ().\-]*\z)"_s);
    const QString address = Text::trimSpaces(reach); // a line break stays, and refuses the address
    if (email.match(address).hasMatch())
        return QUrl(u"mailto:"_s + QString::fromLatin1(address.toUtf8().toPercentEncoding("!$&'()*+,-./:;=@_~")),
                    QUrl::StrictMode);
    if (phone.match(address).hasMatch()) {
        QString digits = address.startsWith(u'+') ? u"+"_s : QString();
        for (const QChar c : address)
            if (c.isDigit())
                digits.append(c);
        // The plus is not counted as a digit: "+44 20 7946" gives sms:+44207946, while "+12" has
        // two digits and gives no link.
        if (digits.size() - (digits.startsWith(u'+') ? 1 : 0) >= 3)
            return QUrl(u"sms:"_s + digits, QUrl::StrictMode);
    }
    return {};
}

void YouStore::reach(const Person &person)
{
    // The copy comes first, so the message is already on the clipboard when another app comes to
    // the front, and also when no link can be made.
    m_pasteboard.setText(hardNightMessage);
    if (const QUrl url = handoffUrl(person.reach); url.isValid())
        m_opener.open(url); // without a handler the copy alone stands
    Log::write(u"handoff opened messages"_s);
}

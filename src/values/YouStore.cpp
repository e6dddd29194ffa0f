#include "YouStore.h"

#include "Defaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

const QString YouStore::key = QStringLiteral("youStore");

namespace {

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
        const QJsonValue id = person.value(QLatin1String("id"));
        const QJsonValue name = person.value(QLatin1String("name"));
        const QJsonValue reach = person.value(QLatin1String("reach"));
        if (!entry.isObject() || !id.isString() || !name.isString() || !reach.isString())
            return std::nullopt;
        // Only the hyphenated 36-character form, in either case.
        const QString text = id.toString();
        const QUuid uuid = QUuid::fromString(text);
        if (text.size() != 36 || uuid.isNull())
            return std::nullopt;
        people.append({uuid, name.toString(), reach.toString()});
    }
    return people;
}

} // namespace

YouStore::YouStore(Defaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    load();
}

void YouStore::load()
{
    const std::optional<QByteArray> stored = m_defaults.data(key);
    if (!stored)
        return;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*stored, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const std::optional<QStringList> values = youValuesFrom(document.object().value(QLatin1String("values")));
    const std::optional<QList<Person>> people = youPeopleFrom(document.object().value(QLatin1String("people")));
    if (!values || !people)
        return;
    m_values = *values;
    m_people = *people;
}

void YouStore::save()
{
    QJsonArray people;
    for (const Person &person : std::as_const(m_people))
        people.append(QJsonObject{{QStringLiteral("id"), person.id.toString(QUuid::WithoutBraces).toUpper()},
                                  {QStringLiteral("name"), person.name},
                                  {QStringLiteral("reach"), person.reach}});
    const QJsonObject record{{QStringLiteral("values"), QJsonArray::fromStringList(m_values)},
                             {QStringLiteral("people"), people}};
    m_defaults.setData(key, QJsonDocument(record).toJson(QJsonDocument::Compact));
}

void YouStore::setValues(const QStringList &values)
{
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
    if (values.removeOne(value)) {
        setValues(values);
        return;
    }
    if (values.size() >= maxValues)
        return;
    values.append(value);
    setValues(values);
}

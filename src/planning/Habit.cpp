/*
 * Converts a habit to and from a JSON object with six keys, which both directions have to spell
 * alike. fromJson() takes the fields through one reader and leaves it to the reader's result() to
 * give either the habit or the failure.
 */
#include "Habit.h"

#include "Json.h"
#include "JsonReader.h"

#include <QJsonArray>

#include <limits>

namespace {

std::optional<HabitPart> toPart(const QJsonValue &json, QString *error)
{
    const auto raw = Json::toText(json, error);
    if (!raw)
        return std::nullopt;
    const auto part = HabitParts::fromRawValue(*raw);
    // A text that matches no part is reported as an error instead of falling back to the default,
    // anytime.
    if (!part)
        Json::fail(error, QStringLiteral("$"), QStringLiteral("unknown part"));
    return part;
}

} // namespace

QJsonObject Habit::toJson() const
{
    QJsonArray weekdays;
    for (int day : days)
        weekdays.append(day);
    return {
        {QStringLiteral("id"), id},         {QStringLiteral("name"), name},
        {QStringLiteral("symbol"), symbol}, {QStringLiteral("target"), target},
        {QStringLiteral("days"), weekdays}, {QStringLiteral("part"), HabitParts::rawValue(part)},
    };
}

std::optional<Habit> Habit::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    Habit habit;
    habit.id = read.id(u"id");
    habit.name = read.text(u"name");
    habit.symbol = read.text(u"symbol");
    habit.target = read.integer(u"target");
    habit.days = read.list<int>(u"days", &Json::toInt);
    habit.part = read.record<HabitPart>(u"part", &toPart);
    return read.result(habit, error);
}

/*
 * Translates between the planning data and the JSON objects exchanged with the server. A request
 * starts from DayContext::of() or from the caller's own material, passes through the builder for
 * its mode, and ends in encode(). Replies are read member by member, with a type check before a
 * value is used, so a wrong type leads to a default and not to an error. No state is kept between
 * calls.
 */
#include "PlanMessages.h"

#include "TodayStore.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace PlanMessages {

namespace {

// An absent value becomes an explicit null, so the key stays in the object.
QJsonValue optionalNumber(const std::optional<int> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// A missing key gives an undefined value, which fails the string test just as a number does; 12
// reads as no text, not as "12".
QString stringMember(const QJsonObject &reply, QLatin1String key)
{
    const QJsonValue value = reply.value(key);
    return value.isString() ? value.toString() : QString();
}

// The members "rudizov" and "now" share.
QJsonObject dayMembers(const QString &mode, const DayContext &day)
{
    return QJsonObject{{QStringLiteral("mode"), mode},
                       {QStringLiteral("tasks"), QJsonArray::fromStringList(day.tasks)},
                       {QStringLiteral("goalSteps"), QJsonArray::fromStringList(day.goalSteps)},
                       {QStringLiteral("zovoz"), optionalNumber(day.zovoz)},
                       {QStringLiteral("authenticity"), optionalNumber(day.authenticity)},
                       {QStringLiteral("innerBalance"), optionalNumber(day.innerBalance)},
                       {QStringLiteral("hour"), day.hour}};
}

} // namespace

DayContext DayContext::of(const TodayStore &store, const QDateTime &now)
{
    DayContext day;
    const TodayDay today = store.today();
    for (const TodayTask &task : today.tasks) {
        if (!task.done && !task.text.isEmpty())
            day.tasks << task.text;
    }
    for (const TodayGoal &goal : store.goals()) {
        day.goals << goal.title;
        // A goal without a step list still gives its title; value_or supplies an empty list to
        // loop over.
        for (const TodayStep &step : goal.steps.value_or(QList<TodayStep>())) {
            if (!step.done)
                day.goalSteps << step.title;
        }
    }
    day.zovoz = store.zovozScore(today, now);
    day.authenticity = today.authenticity;
    // Without a result innerBalance stays unset and is sent as null; with 7 positive and 4
    // negative it is 3, and it can fall below zero.
    if (const std::optional<TodaySpaneResult> spane = store.latestSpane())
        day.innerBalance = spane->positive - spane->negative;
    day.hour = now.toLocalTime().time().hour();
    day.alive = today.alive.value_or(QString());
    return day;
}

QJsonObject rudizOvBody(const DayContext &day, const std::optional<ScreenPicture> &picture)
{
    QJsonObject body = dayMembers(QStringLiteral("rudizov"), day);
    body.insert(QStringLiteral("goals"), QJsonArray::fromStringList(day.goals));
    body.insert(QStringLiteral("alive"), day.alive);
    // The two screen members go in together or not at all. mid() passes a shorter list whole and
    // cuts 40 lines to the first 30.
    if (picture) {
        body.insert(QStringLiteral("imageBase64"), QString::fromLatin1(picture->jpeg.toBase64()));
        body.insert(QStringLiteral("screenText"), QJsonArray::fromStringList(picture->screenText.mid(0, screenLines)));
    }
    return body;
}

QJsonObject nowBody(const DayContext &day)
{
    return dayMembers(QStringLiteral("now"), day);
}

QJsonObject stepsBody(const QString &goal, const QString &why, const QString &today)
{
    return QJsonObject{{QStringLiteral("mode"), QStringLiteral("steps")},
                       {QStringLiteral("goal"), goal},
                       {QStringLiteral("why"), why},
                       {QStringLiteral("today"), today}};
}

QJsonObject reviewBody(const ReviewMaterial &material)
{
    QJsonArray goals;
    for (const ReviewGoal &goal : material.goals) {
        // A progress that is not a number is sent as null rather than as text JSON cannot carry.
        const QJsonValue progress = std::isfinite(goal.progress) ? QJsonValue(goal.progress) : QJsonValue();
        goals.append(QJsonObject{{QStringLiteral("title"), goal.title}, {QStringLiteral("progress"), progress}});
    }
    // A day without a score keeps its place as null, so the later values do not move up.
    QJsonArray zovoz;
    for (const std::optional<int> &value : material.zovozWeek)
        zovoz.append(optionalNumber(value));
    return QJsonObject{{QStringLiteral("mode"), QStringLiteral("review")},
                       {QStringLiteral("period"), material.period},
                       {QStringLiteral("goals"), goals},
                       {QStringLiteral("zovozWeek"), zovoz},
                       {QStringLiteral("wins"), QJsonArray::fromStringList(material.wins)},
                       {QStringLiteral("appreciations"), QJsonArray::fromStringList(material.appreciations)},
                       {QStringLiteral("redirects"), material.redirects}};
}

QByteArray encode(const QJsonObject &body)
{
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

Reading Reading::read(const QJsonObject &reply)
{
    Reading reading;
    // toObject() gives an empty object for anything else, so a quote sent as a plain string fails
    // the test below and stays unset.
    const QJsonObject quote = reply.value(QLatin1String("quote")).toObject();
    const QJsonValue text = quote.value(QLatin1String("text"));
    const QJsonValue author = quote.value(QLatin1String("author"));
    if (text.isString() && author.isString())
        reading.quote = Quote{text.toString(), author.toString()};
    reading.hear = stringMember(reply, QLatin1String("hear"));
    reading.task = stringMember(reply, QLatin1String("task"));
    // Checked as a double before the cut, so no value overflows the conversion and a focus period always
    // lasts at least a minute.
    const QJsonValue minutes = reply.value(QLatin1String("minutes"));
    // 25.9 becomes 25 and 240 is kept, while 0.5, 240.5 and the string "30" leave the default of
    // 25. The range is tested before the cut, which is why 240.5 is not accepted as 240.
    if (minutes.isDouble()) {
        const double value = minutes.toDouble();
        if (std::isfinite(value) && value >= 1 && value <= longestMinutes)
            reading.minutes = int(value);
    }
    const QJsonValue breath = reply.value(QLatin1String("breathFirst"));
    reading.breathFirst = breath.isBool() && breath.toBool();
    return reading;
}

NextMove NextMove::read(const QJsonObject &reply)
{
    return NextMove{stringMember(reply, QLatin1String("action")), stringMember(reply, QLatin1String("why"))};
}

QStringList readSteps(const QJsonObject &reply)
{
    QStringList steps;
    // A missing or non-array member gives an empty array and so an empty list.
    for (const QJsonValue &step : reply.value(QLatin1String("steps")).toArray()) {
        if (step.isString())
            steps << step.toString();
    }
    return steps;
}

Review Review::read(const QJsonObject &reply)
{
    return Review{stringMember(reply, QLatin1String("wins")), stringMember(reply, QLatin1String("adjust")),
                  stringMember(reply, QLatin1String("focus"))};
}

} // namespace PlanMessages

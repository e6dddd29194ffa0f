// The JSON form of the stored day records.
#include "TodayDay.h"
#include "TodayGoal.h"
#include "TodaySpaneResult.h"
#include "TodayStep.h"
#include "TodayTask.h"
#include "TodayWeekReview.h"

#include "Json.h"
#include "JsonReader.h"
#include "JsonWriter.h"

namespace {

QJsonObject checkinJson(const TodayDay::Checkin &checkin)
{
    return Json::encodeMap(checkin, [](int rating) { return QJsonValue(rating); });
}

// A whole number within its range. The scores do arithmetic on these, so a damaged value is refused here like any
// other malformed member.
std::optional<int> toWholeNumberIn(const QJsonValue &json, QString *error, int lowest, int highest)
{
    const std::optional<int> value = Json::toInt(json, error);
    // Both bounds are themselves allowed. When toInt() has already answered none, this check is
    // skipped and the none is passed on.
    if (value && (*value < lowest || *value > highest)) {
        Json::fail(error, QStringLiteral("$"), QStringLiteral("out of range"));
        return std::nullopt;
    }
    return value;
}

// Binds the bounds, which leaves the two-argument form that record() is given for a converter.
std::optional<int> toSpaneSum(const QJsonValue &json, QString *error)
{
    return toWholeNumberIn(json, error, TodaySpaneResult::lowestSum, TodaySpaneResult::highestSum);
}

// This and the next three helpers wrap member functions of the writer as plain functions of a
// writer and a value, the form in which optional() and map() are handed them.
void writeTodayText(JsonWriter &json, const QString &text)
{
    json.string(text);
}

void writeTodayTexts(JsonWriter &json, const QStringList &texts)
{
    json.stringList(texts);
}

void writeTodayInteger(JsonWriter &json, int value)
{
    json.integer(value);
}

void writeTodayBoolean(JsonWriter &json, bool value)
{
    json.boolean(value);
}

} // namespace

// The order in this list does not matter, since QJsonObject sorts its keys; write() has to produce
// that order by hand.
QJsonObject TodayTask::toJson() const
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("done"), done}};
}

// Members in key order, as the object form keeps them.
void TodayTask::write(JsonWriter &json) const
{
    json.beginObject();
    json.key(u"done");
    json.boolean(done);
    json.key(u"text");
    json.string(text);
    json.endObject();
}

std::optional<TodayTask> TodayTask::fromJson(const QJsonValue &json, QString *error)
{
    // The pattern of every fromJson() here: the reads fill a default-made record one after another
    // with no check in between, and result() at the end decides what the caller gets.
    JsonReader read(json);
    TodayTask task;
    task.text = read.text(u"text");
    task.done = read.boolean(u"done");
    return read.result(task, error);
}

QJsonObject TodayStep::toJson() const
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("done"), done}};
}

// "done" comes before "title" because the keys must appear sorted to match the bytes of the object
// form.
void TodayStep::write(JsonWriter &json) const
{
    json.beginObject();
    json.key(u"done");
    json.boolean(done);
    json.key(u"title");
    json.string(title);
    json.endObject();
}

std::optional<TodayStep> TodayStep::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    TodayStep step;
    step.title = read.text(u"title");
    step.done = read.boolean(u"done");
    return read.result(step, error);
}

// Only adds, never cuts: a record with one task and four gratitude lines comes back with three
// tasks and the same four lines. The record itself stays as it was.
TodayDay TodayDay::padded() const
{
    TodayDay day = *this;
    while (day.tasks.size() < 3)
        day.tasks.append(TodayTask{});
    while (day.gratitude.size() < 3)
        day.gratitude.append(QString());
    return day;
}

QJsonObject TodayDay::toJson() const
{
    // These six members are written even when empty or zero, and fromJson() reads them with the
    // non-optional readers.
    QJsonObject json{
        {QStringLiteral("am"), am},
        {QStringLiteral("pm"), pm},
        {QStringLiteral("tasks"), Json::encodeList(tasks, [](const TodayTask &task) { return task.toJson(); })},
        {QStringLiteral("gratitude"), QJsonArray::fromStringList(gratitude)},
        {QStringLiteral("redirectsChosen"), redirectsChosen},
        {QStringLiteral("blocksHeld"), blocksHeld},
    };
    // Handled apart from the optional members below because the map of ratings first has to be
    // turned into an object.
    if (checkin)
        json.insert(QStringLiteral("checkin"), checkinJson(*checkin));
    // From here on an absent field leaves no key at all, while a field that is present but empty
    // is still a value, so the two stay distinct in storage.
    Json::insertIfPresent(json, QStringLiteral("authenticity"), authenticity);
    Json::insertIfPresent(json, QStringLiteral("amAnswers"), amAnswers);
    Json::insertIfPresent(json, QStringLiteral("pmAnswers"), pmAnswers);
    Json::insertIfPresent(json, QStringLiteral("alive"), alive);
    Json::insertIfPresent(json, QStringLiteral("practices"), practices);
    Json::insertIfPresent(json, QStringLiteral("intention"), intention);
    Json::insertIfPresent(json, QStringLiteral("intentionServes"), intentionServes);
    Json::insertIfPresent(json, QStringLiteral("outcome"), outcome);
    Json::insertIfPresent(json, QStringLiteral("outcomeWhy"), outcomeWhy);
    Json::insertIfPresent(json, QStringLiteral("forTheWork"), forTheWork);
    return json;
}

void TodayDay::write(JsonWriter &json) const
{
    json.beginObject();
    // The keys run in sorted order with optional ones in their sorted place, a shorter key before
    // a longer one that starts with it: "am", then "amAnswers". A new member needs its line at the
    // sorted position here as well as an entry in toJson() and fromJson().
    json.optional(u"alive", alive, &writeTodayText);
    json.key(u"am");
    json.string(am);
    json.optional(u"amAnswers", amAnswers, &writeTodayTexts);
    json.optional(u"authenticity", authenticity, &writeTodayInteger);
    json.key(u"blocksHeld");
    json.integer(blocksHeld);
    // The ratings are a QMap, which iterates by ascending key, so the inner object can come out
    // sorted as well.
    json.optional(u"checkin", checkin,
                  [](JsonWriter &out, const Checkin &ratings) { out.map(ratings, &writeTodayInteger); });
    json.optional(u"forTheWork", forTheWork, &writeTodayBoolean);
    json.key(u"gratitude");
    json.stringList(gratitude);
    json.optional(u"intention", intention, &writeTodayText);
    json.optional(u"intentionServes", intentionServes, &writeTodayText);
    json.optional(u"outcome", outcome, &writeTodayText);
    json.optional(u"outcomeWhy", outcomeWhy, &writeTodayText);
    json.key(u"pm");
    json.string(pm);
    json.optional(u"pmAnswers", pmAnswers, &writeTodayTexts);
    json.optional(u"practices", practices, &writeTodayTexts);
    json.key(u"redirectsChosen");
    json.integer(redirectsChosen);
    json.key(u"tasks");
    json.list(tasks, [](JsonWriter &out, const TodayTask &task) { task.write(out); });
    json.endObject();
}

std::optional<TodayDay> TodayDay::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    // Starts with three blank tasks and three empty gratitude lines, but the assignments below
    // replace both lists whole; code that needs positions 0 to 2 has to go through padded().
    TodayDay day;
    day.am = read.text(u"am");
    day.pm = read.text(u"pm");
    // Lists keep the length they were stored with.
    day.tasks = read.list<TodayTask>(u"tasks", &TodayTask::fromJson);
    day.gratitude = read.textList(u"gratitude");
    day.checkin = read.optionalMap<int>(u"checkin", &Json::toInt);
    day.redirectsChosen = read.record<int>(u"redirectsChosen", &Json::toInt);
    day.blocksHeld = read.record<int>(u"blocksHeld", &Json::toInt);
    day.authenticity = read.optionalRecord<int>(u"authenticity", &Json::toInt);
    day.amAnswers = read.optionalTextList(u"amAnswers");
    day.pmAnswers = read.optionalTextList(u"pmAnswers");
    day.alive = read.optionalText(u"alive");
    day.practices = read.optionalTextList(u"practices");
    day.intention = read.optionalText(u"intention");
    day.intentionServes = read.optionalText(u"intentionServes");
    // Kept as plain text and not matched against TodayOutcome here; turning it into a case is left
    // to TodayKinds::outcome().
    day.outcome = read.optionalText(u"outcome");
    day.outcomeWhy = read.optionalText(u"outcomeWhy");
    day.forTheWork = read.optionalBoolean(u"forTheWork");
    return read.result(day, error);
}

double TodayGoal::shownProgress() const
{
    // An empty list is caught together with an absent one, which also keeps the division below
    // from dividing by zero.
    if (!steps || steps->isEmpty())
        return progress;
    const auto done = std::count_if(steps->cbegin(), steps->cend(), [](const TodayStep &step) { return step.done; });
    // With three of four steps done the share is 0.75: a progress of 0.2 is shown as 0.75, a
    // progress of 0.9 stays 0.9. Finished steps can raise the shown value but not lower it.
    return std::max(progress, double(done) / double(steps->size()));
}

QJsonObject TodayGoal::toJson() const
{
    QJsonObject json{
        {QStringLiteral("id"), id},       {QStringLiteral("title"), title},       {QStringLiteral("why"), why},
        {QStringLiteral("today"), today}, {QStringLiteral("progress"), progress},
    };
    // An empty step list is still written, as an empty array, so it is not confused with a goal
    // that has no list.
    if (steps)
        json.insert(QStringLiteral("steps"),
                    Json::encodeList(*steps, [](const TodayStep &step) { return step.toJson(); }));
    Json::insertIfPresent(json, QStringLiteral("image"), image);
    return json;
}

void TodayGoal::write(JsonWriter &json) const
{
    json.beginObject();
    json.key(u"id");
    json.string(id);
    json.optional(u"image", image, &writeTodayText);
    json.key(u"progress");
    json.number(progress);
    // The writer is passed down through both lambdas, so each step writes itself straight into the
    // goal's output without a list being built in between.
    json.optional(u"steps", steps, [](JsonWriter &out, const QList<TodayStep> &list) {
        out.list(list, [](JsonWriter &inner, const TodayStep &step) { step.write(inner); });
    });
    json.key(u"title");
    json.string(title);
    json.key(u"today");
    json.string(today);
    json.key(u"why");
    json.string(why);
    json.endObject();
}

std::optional<TodayGoal> TodayGoal::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    TodayGoal goal;
    // Goals are told apart by this identifier, so it is read with id() and not as ordinary text.
    goal.id = read.id(u"id");
    goal.title = read.text(u"title");
    goal.why = read.text(u"why");
    goal.today = read.text(u"today");
    goal.progress = read.number(u"progress");
    goal.steps = read.optionalList<TodayStep>(u"steps", &TodayStep::fromJson);
    goal.image = read.optionalText(u"image");
    return read.result(goal, error);
}

QJsonObject TodaySpaneResult::toJson() const
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("at"), Json::fromDate(at)},
        {QStringLiteral("positive"), positive},
        {QStringLiteral("negative"), negative},
    };
}

void TodaySpaneResult::write(JsonWriter &json) const
{
    json.beginObject();
    json.key(u"at");
    // Uses the same date conversion as toJson(); a different one would make the two forms
    // disagree.
    json.number(Json::fromDate(at));
    json.key(u"id");
    json.string(id);
    json.key(u"negative");
    json.integer(negative);
    json.key(u"positive");
    json.integer(positive);
    json.endObject();
}

std::optional<TodaySpaneResult> TodaySpaneResult::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    TodaySpaneResult result;
    result.id = read.id(u"id");
    result.at = read.date(u"at");
    // Both sums go through the range check, so a number outside the limits set in TodaySpaneResult
    // is reported as an error and not taken over.
    result.positive = read.record<int>(u"positive", &toSpaneSum);
    result.negative = read.record<int>(u"negative", &toSpaneSum);
    return read.result(result, error);
}

QJsonObject TodayWeekReview::toJson() const
{
    return {
        {QStringLiteral("wins"), wins},
        {QStringLiteral("adjust"), adjust},
        {QStringLiteral("focus"), focus},
        {QStringLiteral("at"), Json::fromDate(at)},
    };
}

// Sorted by key, so "adjust" leads although toJson() lists "wins" first.
void TodayWeekReview::write(JsonWriter &json) const
{
    json.beginObject();
    json.key(u"adjust");
    json.string(adjust);
    json.key(u"at");
    json.number(Json::fromDate(at));
    json.key(u"focus");
    json.string(focus);
    json.key(u"wins");
    json.string(wins);
    json.endObject();
}

std::optional<TodayWeekReview> TodayWeekReview::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    TodayWeekReview review;
    // None of the four members is read as optional, in keeping with toJson(), which writes them
    // all even when the texts are empty.
    review.wins = read.text(u"wins");
    review.adjust = read.text(u"adjust");
    review.focus = read.text(u"focus");
    review.at = read.date(u"at");
    return read.result(review, error);
}

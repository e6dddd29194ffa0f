// The records the stores keep in the settings: days, goals, well-being results, reviews, essence credits,
// habits and the habit log. Any stored bytes load (or are set aside) without harm, every record reads back
// exactly as it is written, and what a store writes it reads back unchanged.
#include "FuzzSupport.h"

#include "EssenceEvent.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "Habit.h"
#include "HabitStore.h"
#include "MemoryDefaults.h"
#include "Paths.h"
#include "StoredJson.h"
#include "TodayDay.h"
#include "TodayGoal.h"
#include "TodaySpaneResult.h"
#include "TodayStore.h"
#include "TodayWeekReview.h"

#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

// The keys the stores read. The same bytes go under each, so one input can reach any of them.
const QStringList storedKeys{
    QStringLiteral("todayDays"),    QStringLiteral("todayGoals"),    QStringLiteral("todaySpane"),
    QStringLiteral("todayReviews"), QStringLiteral("essenceRecent"), QStringLiteral("habitsV1"),
    QStringLiteral("habitLogV1"),
};

QTemporaryDir *home = nullptr;

// Written as the stores write (compact JSON data) and read again.
template <typename Record> void readsBackAsWritten(const QJsonValue &json)
{
    const std::optional<Record> record = Record::fromJson(json);
    if (!record)
        return;
    const QByteArray written = QJsonDocument(record->toJson()).toJson(QJsonDocument::Compact);
    const std::optional<QJsonValue> stored = StoredJson::parse({Defaults::Type::Data, written});
    Fuzz::require(stored.has_value(), "a written record is JSON");
    Fuzz::require(Record::fromJson(*stored) == record, "a record reads back as it was written");
}

void loadStores(const QByteArray &bytes)
{
    FakeClock clock;
    MemoryDefaults defaults;
    for (const QString &key : storedKeys)
        defaults.setData(key, bytes);
    const Paths paths = Paths::under(home->path());

    EssenceLedger essence(defaults, clock);
    essence.total();
    essence.balance();
    TodayStore today(defaults, clock, paths, essence);
    HabitStore habits(defaults, clock, today, essence);
    today.setHabitTally(&habits);

    // The reads the views make right after loading.
    today.today();
    today.yesterday();
    today.week();
    today.latestSpane();
    today.journalFacts(false);
    today.journalFacts(true);
    for (const TodayGoal &goal : today.goals())
        goal.shownProgress();
    habits.todayTally(clock.now());

    // A tap writes both habit keys; they read back as the store holds them.
    if (!habits.habits().isEmpty()) {
        const Habit first = habits.habits().first();
        habits.streak(first, clock.now());
        habits.best(first, clock.now());
        habits.tap(first);
        const HabitStore habitsAgain(defaults, clock, today, essence);
        Fuzz::require(habitsAgain.habits() == habits.habits(), "the habits read back as written");
        Fuzz::require(habitsAgain.log() == habits.log(), "the habit log reads back as written");
    }

    today.flush();
    const TodayStore reloaded(defaults, clock, paths, essence);
    Fuzz::require(reloaded.days() == today.days(), "the days read back as written");
    Fuzz::require(reloaded.goals() == today.goals(), "the goals read back as written");
    Fuzz::require(reloaded.spane() == today.spane(), "the well-being results read back as written");
    Fuzz::require(reloaded.reviews() == today.reviews(), "the reviews read back as written");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietMessages();
    home = new QTemporaryDir;
    return home->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);

    // A value written by hand may be stored as text instead of data; it reads the same when it is UTF-8.
    const std::optional<QJsonValue> json = StoredJson::parse({Defaults::Type::Data, bytes});
    const QString text = QString::fromUtf8(bytes);
    const std::optional<QJsonValue> fromText = StoredJson::parse({Defaults::Type::Text, text});
    if (text.toUtf8() == bytes)
        Fuzz::require(fromText == json, "text and data read the same");

    if (json) {
        // Each record at the top, as the fuzzer's mutations of one record arrive.
        readsBackAsWritten<TodayDay>(*json);
        readsBackAsWritten<TodayGoal>(*json);
        readsBackAsWritten<TodaySpaneResult>(*json);
        readsBackAsWritten<TodayWeekReview>(*json);
        readsBackAsWritten<EssenceEvent>(*json);
        readsBackAsWritten<Habit>(*json);
    }
    loadStores(bytes);
    return 0;
}

/*
 * Checks the stored form of the day, goal, questionnaire and review records, along with the
 * journal questions and the names of periods, axes and outcomes. Records are turned into JSON
 * objects and read back, or damaged in one place and then read, to fix what is refused and what is
 * left as it was. The streaming writer is held against the object form byte by byte. None of these
 * tests needs a store or a clock, as the records are plain values.
 */
#include "TestMain.h"
#include "TodayDay.h"
#include "TodayGoal.h"
#include "TodayJournalSet.h"
#include "TodayKinds.h"
#include "TodaySpaneResult.h"
#include "TodayWeekReview.h"

#include "JsonWriter.h"

#include <QJsonDocument>
#include <QTest>

#include <limits>

namespace {
// Text that is not valid JSON gives an empty object, so a typing slip in a test would show up as a
// record with all its required members missing.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Text with what writing has to get right: escapes, control characters, non-ASCII and a character outside
// the basic plane.
QString awkward(const QString &seed)
{
    // The seed keeps the texts of one record different, so two members written in each other's
    // place would show up in the comparison.
    return seed + QStringLiteral(" \"quoted\" back\\slash\ttab\nline\r\u0001 Grüße – 東京 😀 /");
}

// A record as the writer writes it and as its object form is written by the document, side by side.
template <typename Record> void addWrittenRow(const char *name, const Record &record)
{
    // Both forms are made here, while the rows are being built, and stored as finished bytes.
    // Changing the record afterwards for another row does not touch this one.
    JsonWriter json;
    record.write(json);
    QTest::newRow(name) << json.take() << QJsonDocument(record.toJson()).toJson(QJsonDocument::Compact);
}

// Fills the optional members as well, some with values that are easily mistaken for absent: an
// empty answer list, an empty intention and a false flag. These must still be written.
TodayDay everyMemberDay()
{
    TodayDay day;
    day.am = awkward(QStringLiteral("morning"));
    day.pm = awkward(QStringLiteral("evening"));
    day.tasks = {{awkward(QStringLiteral("task")), true}, {QString(), false}, {QStringLiteral("ß"), true}};
    day.gratitude = {awkward(QStringLiteral("thanks")), QString(), QStringLiteral("sun")};
    // QJsonObject sorts its members by key, so an empty key, a capital letter and an accented one
    // test that the writer puts them in the same order.
    day.checkin = TodayDay::Checkin{{QStringLiteral("stability"), 3},
                                    {QStringLiteral("Closure"), 5},
                                    {QStringLiteral("émotion"), 1},
                                    {QString(), 0}};
    // The largest int and a negative number must come out as plain whole numbers, without an
    // exponent or a decimal point.
    day.redirectsChosen = std::numeric_limits<int>::max();
    day.blocksHeld = -1;
    day.authenticity = 4;
    day.amAnswers = QStringList{awkward(QStringLiteral("answer")), QString()};
    day.pmAnswers = QStringList{};
    day.alive = awkward(QStringLiteral("alive"));
    day.practices = QStringList{QStringLiteral("pray"), QStringLiteral("breathe")};
    day.intention = QString();
    day.intentionServes = awkward(QStringLiteral("serves"));
    day.outcome = QStringLiteral("half");
    day.outcomeWhy = awkward(QStringLiteral("because"));
    day.forTheWork = false;
    return day;
}
} // namespace

class TestTodayRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshDayWritesSixMembersAndReadsBack()
    {
        const TodayDay fresh;
        const QJsonObject json = fresh.toJson();
        QStringList members = json.keys();
        // Sorting makes the check depend on which members are present and not on the order of the
        // keys.
        members.sort();
        QCOMPARE(members,
                 (QStringList{QStringLiteral("am"), QStringLiteral("blocksHeld"), QStringLiteral("gratitude"),
                              QStringLiteral("pm"), QStringLiteral("redirectsChosen"), QStringLiteral("tasks")}));
        QCOMPARE(json.value(QStringLiteral("tasks")).toArray().size(), 3);
        // The optional members are left out when unset, and leaving them out must read back as
        // unset for the two days to be equal.
        QCOMPARE(TodayDay::fromJson(json), std::optional<TodayDay>(fresh));
    }

    void fullDayRoundTrips()
    {
        TodayDay day;
        day.am = QStringLiteral("morning");
        // A fresh day already has three task slots, so the middle one can be set directly and its
        // empty neighbours have to survive as well.
        day.tasks[1] = {QStringLiteral("call mum"), true};
        day.checkin = TodayDay::Checkin{{QStringLiteral("stability"), 3}, {QStringLiteral("closure"), 5}};
        day.redirectsChosen = 2;
        day.authenticity = 4;
        day.amAnswers = QStringList{QStringLiteral("Steady"), QString()};
        // The same practice twice on purpose: the list is kept as stored, without removing
        // duplicates.
        day.practices = QStringList{QStringLiteral("breathe"), QStringLiteral("breathe")};
        day.intention = QStringLiteral("be calm");
        day.outcome = QStringLiteral("half");
        day.forTheWork = false;
        QCOMPARE(TodayDay::fromJson(QJsonDocument(day.toJson()).object()), std::optional<TodayDay>(day));
    }

    // Reading is strict for required members: one broken member makes the record unreadable.
    void strictReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        // The inside of a record without its braces and without blocksHeld, so that a row can add
        // one member and close the object. The empty lists are readable; their length is not
        // checked.
        const QByteArray base = R"("am":"","pm":"","tasks":[],"gratitude":[],"redirectsChosen":0)";
        QTest::newRow("complete") << "{" + base + R"(,"blocksHeld":0})" << true;
        QTest::newRow("no blocksHeld") << "{" + base + "}" << false;
        // Null counts as a broken value for a required member, although it means absent for an
        // optional one.
        QTest::newRow("blocksHeld null") << "{" + base + R"(,"blocksHeld":null})" << false;
        QTest::newRow("blocksHeld a text") << "{" + base + R"(,"blocksHeld":"1"})" << false;
        // A fraction is refused and not cut to 1.
        QTest::newRow("blocksHeld a fraction") << "{" + base + R"(,"blocksHeld":1.5})" << false;
        // Written out in full because the fault lies inside the task list. The explicit QByteArray
        // is needed, since Qt Test would store a plain literal as a QString, which does not match
        // the column.
        QTest::newRow("task without done") << QByteArray(R"({"am":"","pm":"","tasks":[{"text":"a"}],"gratitude":[],)"
                                                         R"("redirectsChosen":0,"blocksHeld":0})")
                                           << false;
        QTest::newRow("checkin with a text rating")
            << "{" + base + R"(,"blocksHeld":0,"checkin":{"closure":"5"}})" << false;
        // An optional member may be missing, but once present it has to be of the right type; 1 is
        // not taken for true.
        QTest::newRow("optional of the wrong type") << "{" + base + R"(,"blocksHeld":0,"forTheWork":1})" << false;
        QTest::newRow("unknown members ignored") << "{" + base + R"(,"blocksHeld":0,"mood":"sunny"})" << true;
    }
    void strictReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QCOMPARE(TodayDay::fromJson(QJsonDocument::fromJson(json).object()).has_value(), readable);
    }

    // SPANE sums lie from 6 to 30; a stored sum outside that makes the record unreadable instead of reaching the
    // scores' arithmetic. Ratings are kept as stored (the scores clamp them), so any whole number reads.
    void storedNumbersAreReadWithinTheirRange_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("readable");
        // The value parameter is a QJsonValue so that whole numbers and doubles can be passed
        // alike and reach the record as JSON numbers.
        const auto row = [](const char *name, const char *record, const char *member, const QJsonValue &value,
                            bool readable) {
            QTest::newRow(name) << QString::fromLatin1(record) << QString::fromLatin1(member) << value << readable;
        };
        // A double holds both limits of int exactly, so these rows sit on the edge itself and not
        // beside it.
        const double intMax = std::numeric_limits<int>::max();
        const double intMin = std::numeric_limits<int>::min();
        row("check-in 1", "checkin", "closure", 1, true);
        row("check-in 5", "checkin", "stability", 5, true);
        row("check-in 0", "checkin", "closure", 0, true);
        row("check-in 6", "checkin", "closure", 6, true);
        row("check-in int max", "checkin", "execution", intMax, true);
        row("check-in int min", "checkin", "regulation", intMin, true);
        // Ratings have no range of their own, but they must fit an int, and 1e12 does not.
        row("check-in beyond int", "checkin", "closure", 1e12, false);
        // Keys of the check-in are not compared with the known axes when reading, so another one
        // is accepted with its number.
        row("check-in of another key", "checkin", "mood", 9, true);
        // The member name stays empty for authenticity, as the value is stored directly under the
        // record's name.
        row("authenticity 1", "authenticity", "", 1, true);
        row("authenticity 5", "authenticity", "", 5, true);
        row("authenticity 0", "authenticity", "", 0, true);
        row("authenticity 6", "authenticity", "", 6, true);
        row("authenticity int max", "authenticity", "", intMax, true);
        row("authenticity -1", "authenticity", "", -1, true);
        row("positive 6", "spane", "positive", 6, true);
        row("positive 30", "spane", "positive", 30, true);
        // The two ends, 6 and 30, are included, so 5 and 31 are the nearest values that must be
        // refused.
        row("positive 5", "spane", "positive", 5, false);
        row("positive 31", "spane", "positive", 31, false);
        row("positive int max", "spane", "positive", intMax, false);
        row("negative 6", "spane", "negative", 6, true);
        row("negative 30", "spane", "negative", 30, true);
        row("negative 31", "spane", "negative", 31, false);
        row("negative int min", "spane", "negative", intMin, false);
        // A whole number that a double holds exactly but an int cannot. It must be refused as it
        // stands, not after being squeezed into an int.
        row("negative -2^53", "spane", "negative", -9007199254740992.0, false);
    }
    void storedNumbersAreReadWithinTheirRange()
    {
        QFETCH(QString, record);
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(bool, readable);
        if (record == QStringLiteral("spane")) {
            // Starts from a readable result with both sums at 18, so the one member replaced below
            // decides the outcome.
            QJsonObject json = TodaySpaneResult{QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"),
                                                QDateTime(QDate(2025, 6, 30), QTime(12, 0), Qt::UTC), 18, 18}
                                   .toJson();
            json.insert(member, value);
            QString error;
            QCOMPARE(TodaySpaneResult::fromJson(json, &error).has_value(), readable);
            // The error text and the result must agree: a message on failure, none on success.
            QCOMPARE(error.isEmpty(), readable);
            return;
        }
        // An unset day is readable as it is, which leaves the inserted member as the single cause
        // of a failure.
        QJsonObject json = TodayDay().toJson();
        // In the rows for stability the key occurs twice in the list; the later entry wins, so the
        // tested value replaces the 3.
        if (record == QStringLiteral("checkin"))
            json.insert(record, QJsonObject{{QStringLiteral("stability"), 3}, {member, value}});
        else
            json.insert(record, value);
        QString error;
        const std::optional<TodayDay> day = TodayDay::fromJson(json, &error);
        QCOMPARE(day.has_value(), readable);
        // The message opens with the path of the broken member, such as "$.checkin" for a rating,
        // so a reader can find it in the stored data.
        if (!readable)
            QVERIFY2(error.startsWith(QStringLiteral("$.") + record), qPrintable(error));
    }

    void nullOptionalReadsAsAbsent()
    {
        const auto day = TodayDay::fromJson(object(R"({"am":"","pm":"","tasks":[],"gratitude":[],"redirectsChosen":0,
                                                       "blocksHeld":0,"checkin":null})"));
        QVERIFY(day);
        QVERIFY(!day->checkin);
        QVERIFY(day->tasks.isEmpty()); // read with the length it was stored with
    }

    void outcomeTextIsKeptButOnlyExactRawValuesAreOutcomes()
    {
        const auto day = TodayDay::fromJson(object(R"({"am":"","pm":"","tasks":[],"gratitude":[],"redirectsChosen":0,
                                                       "blocksHeld":0,"outcome":"Kept"})"));
        QVERIFY(day);
        // The unknown word is kept as text, so saving the day again would not lose it. Turning it
        // into an outcome is a separate step that can fail.
        QCOMPARE(day->outcome, std::optional<QString>(QStringLiteral("Kept")));
        QCOMPARE(TodayKinds::outcome(*day->outcome), std::nullopt);
        // The match is exact, capital letters included: "letGo" is an outcome while "Kept" above
        // is not.
        QCOMPARE(TodayKinds::outcome(QStringLiteral("letGo")), std::optional(TodayOutcome::LetGo));
    }

    void paddedFillsShortListsToThree()
    {
        TodayDay day;
        day.tasks = {{QStringLiteral("only"), true}};
        day.gratitude = {};
        // Reading leaves short lists short, so code that needs three slots gets them from
        // padded(). Existing entries keep their place at the front and the blanks follow.
        const TodayDay padded = day.padded();
        QCOMPARE(padded.tasks.size(), 3);
        QCOMPARE(padded.tasks.first(), (TodayTask{QStringLiteral("only"), true}));
        QCOMPARE(padded.gratitude, (QStringList{QString(), QString(), QString()}));
    }

    void goalKeepsItsIdentifierAndLeavesOutAbsentSteps()
    {
        TodayGoal goal;
        goal.id = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
        goal.title = QStringLiteral("Ship it");
        goal.progress = 0.25;
        const QJsonObject json = goal.toJson();
        // An absent list is left out of the JSON, while the empty list set below is written. Both
        // have to come back as what they were, since the record tells them apart.
        QVERIFY(!json.contains(QStringLiteral("steps")));
        QVERIFY(!json.contains(QStringLiteral("image")));
        // The identifier keeps its capital letters; changing their case would break names built
        // from it.
        QCOMPARE(json.value(QStringLiteral("id")).toString(), goal.id);
        QCOMPARE(TodayGoal::fromJson(json), std::optional<TodayGoal>(goal));

        goal.steps = QList<TodayStep>{};
        QVERIFY(goal.toJson().contains(QStringLiteral("steps")));
        QCOMPARE(TodayGoal::fromJson(goal.toJson()), std::optional<TodayGoal>(goal));
    }

    void datesAreSecondsSince2001()
    {
        // One minute, 30 seconds and 250 milliseconds after the start of 2001 in UTC, hence 90.25.
        // The fraction carries the milliseconds, so the date reads back equal.
        const QDateTime at = QDateTime(QDate(2001, 1, 1), QTime(0, 1, 30, 250), Qt::UTC);
        const TodaySpaneResult result{QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"), at, 20, 12};
        QCOMPARE(result.toJson().value(QStringLiteral("at")).toDouble(), 90.25);
        QCOMPARE(TodaySpaneResult::fromJson(result.toJson()), std::optional<TodaySpaneResult>(result));

        const TodayWeekReview review{QStringLiteral("w"), QStringLiteral("a"), QStringLiteral("f"), at};
        QCOMPARE(TodayWeekReview::fromJson(review.toJson()), std::optional<TodayWeekReview>(review));
    }

    // The writer gives the bytes the object form gave when written as a document, for every record stored in
    // large collections: member order, absent optionals, escapes, non-ASCII and numbers included.
    void writtenRecordsMatchTheirObjectForm_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("document");

        addWrittenRow("fresh day", TodayDay());
        addWrittenRow("day with every member", everyMemberDay());
        TodayDay sparse;
        // One task in place of the usual three: the writer must go by the real length of the list.
        sparse.tasks = {TodayTask{QStringLiteral("one"), false}};
        sparse.gratitude = {};
        // A check-in without ratings is present and must be written as an empty object, unlike the
        // absent one in the fresh day.
        sparse.checkin = TodayDay::Checkin{};
        sparse.forTheWork = true;
        addWrittenRow("day with short lists and an empty check-in", sparse);
        TodayDay evening;
        evening.pmAnswers = QStringList{QStringLiteral("calm")};
        evening.outcome = QStringLiteral("missed");
        addWrittenRow("day with only evening members", evening);

        TodayGoal goal;
        goal.id = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
        goal.title = awkward(QStringLiteral("goal"));
        goal.why = QStringLiteral("health");
        addWrittenRow("goal without steps or picture", goal);
        // A third has no exact double, so both forms must choose the same digits for it.
        goal.progress = 1.0 / 3.0;
        goal.steps = QList<TodayStep>{};
        addWrittenRow("goal with an empty step list and a fraction", goal);
        // A progress of 1 is stored as a double but written by the document as 1, without a
        // decimal part, and the writer has to do the same.
        goal.progress = 1;
        goal.steps = QList<TodayStep>{{awkward(QStringLiteral("step")), true}, {QString(), false}};
        goal.image = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E.jpg");
        addWrittenRow("goal with steps, picture and whole progress", goal);
        goal.progress = 0.25;
        addWrittenRow("goal with a quarter done", goal);

        // One millisecond short of a full second, so the number of seconds has a long fraction
        // that both forms must write alike.
        const QDateTime withMilliseconds(QDate(2026, 3, 29), QTime(1, 59, 59, 999), Qt::UTC);
        addWrittenRow(
            "questionnaire with milliseconds",
            TodaySpaneResult{QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"), withMilliseconds, 30, 6});
        // Dates before 2001 give a negative number. This one lies 366 days and 3599.5 seconds
        // earlier, as 2000 was a leap year, and is written as -31625999.5.
        addWrittenRow("questionnaire before 2001",
                      TodaySpaneResult{QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"),
                                       QDateTime(QDate(1999, 12, 31), QTime(23, 0, 0, 500), Qt::UTC), 6, 30});
        addWrittenRow("questionnaire on a whole second",
                      TodaySpaneResult{QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"),
                                       QDateTime(QDate(2025, 6, 30), QTime(12, 0), Qt::UTC), 18, 18});
        addWrittenRow("review", TodayWeekReview{awkward(QStringLiteral("wins")), QString(), QStringLiteral("focus"),
                                                withMilliseconds});
    }

    void writtenRecordsMatchTheirObjectForm()
    {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, document);
        // Comparing bytes and not parsed objects is deliberate: a different member order or a
        // different escape would mean the same JSON but fail here.
        QCOMPARE(written, document);
    }

    void firstWritten_data()
    {
        QTest::addColumn<bool>("evening");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("expected");
        // The first morning question offers choices, so "Steady" is a picked option and not
        // something written. The blank second answer is passed over too, leaving the third.
        QTest::newRow("choice and blank skipped")
            << false << QStringList{QStringLiteral("Steady"), QStringLiteral("  "), QStringLiteral("My family")}
            << "My family";
        // Blank means spaces and tabs here. A line break alone is taken as written text and
        // returned.
        QTest::newRow("a line break is content") << true << QStringList{QStringLiteral("\n")} << "\n";
        // The tab alone is skipped, and the answer found is returned with its spaces, so trimming
        // is left to the caller.
        QTest::newRow("untrimmed") << true << QStringList{QStringLiteral("\t"), QStringLiteral(" calm ")} << " calm ";
        // Nine empty answers match the nine questions. The tenth has no question to belong to and
        // is ignored, though it is the one with text.
        QTest::newRow("answers beyond the questions ignored")
            << false << QStringList{QString(), QString(), QString(), QString(), QString(),
                                    QString(), QString(), QString(), QString(), QStringLiteral("extra")}
            << "";
        QTest::newRow("no answers") << true << QStringList{} << "";
    }
    void firstWritten()
    {
        QFETCH(bool, evening);
        QFETCH(QStringList, answers);
        QFETCH(QString, expected);
        const auto &set = evening ? TodayJournalSet::evening() : TodayJournalSet::morning();
        QCOMPARE(set.firstWritten(answers), expected);
    }

    void journalSetsHoldNineQuestions()
    {
        // Answers are matched to questions by position, so a question added, removed or moved
        // would shift the meaning of answers already stored.
        QCOMPARE(TodayJournalSet::morning().questions().size(), 9);
        QCOMPARE(TodayJournalSet::evening().questions().size(), 9);
        QVERIFY(TodayJournalSet::morning().items.first().choices);
        QCOMPARE(TodayJournalSet::evening().questions().at(8), QStringLiteral("What would you like to let go of?"));
    }

    void periodsAndAxes()
    {
        QCOMPARE(TodayKinds::adjective(TodayPeriod::Day), QStringLiteral("daily"));
        QCOMPARE(TodayKinds::adjective(TodayPeriod::Month), QStringLiteral("monthly"));
        QCOMPARE(TodayKinds::period(QStringLiteral("year")), std::optional(TodayPeriod::Year));
        // Axis names are matched with their case: the stored form is "closure", and the
        // capitalised one gives no axis.
        QCOMPARE(TodayKinds::axis(QStringLiteral("Closure")), std::nullopt);
        // The order of the axes is part of what is checked here, with stability in first place.
        QCOMPARE(TodayKinds::rawValue(TodayKinds::allAxes().first()), QStringLiteral("stability"));
    }
};

VQ_TEST_GUILESS_MAIN(TestTodayRecords)
#include "tst_todayrecords.moc"

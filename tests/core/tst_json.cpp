/*
 * Checks how records are written to JSON and read back strictly, with an error that gives the path
 * of the member at fault. Task and Day are sample records: their fromJson functions read members
 * through a JsonReader and let its result call decide between a record and an error, and Day reads
 * its tasks through Task. The tests cover dates, identifiers, a full round trip, the error texts,
 * and lists and maps decoded on their own.
 */
#include "Json.h"
#include "JsonReader.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QSet>
#include <QTest>

namespace {

// A small record in the shape stores use: required members, an optional one and nested lists.
struct Task
{
    QString text;
    bool done = false;
    bool operator==(const Task &) const = default;

    static std::optional<Task> fromJson(const QJsonValue &json, QString *error)
    {
        JsonReader read(json);
        // A braced list is evaluated in order, so text is read before done. The reads return plain
        // values; a failure shows only in result, which therefore has to come after the last read.
        Task task{read.text(u"text"), read.boolean(u"done")};
        return read.result(task, error);
    }
    QJsonObject toJson() const { return {{QStringLiteral("text"), text}, {QStringLiteral("done"), done}}; }
};

struct Day
{
    QString id;
    QDateTime at;
    qint64 blocksHeld = 0;
    QList<Task> tasks;
    // An unset optional is left out when writing, so a missing check-in stays distinct from an
    // empty map.
    std::optional<QMap<QString, qint64>> checkin;
    std::optional<QString> outcome;
    bool operator==(const Day &) const = default;

    static std::optional<Day> fromJson(const QJsonValue &json, QString *error)
    {
        JsonReader read(json);
        Day day;
        day.id = read.id(u"id");
        day.at = read.date(u"at");
        day.blocksHeld = read.integer(u"blocksHeld");
        // Passing Task's own reader lets an error inside a task carry its place in the list, as in
        // $.tasks[1].done.
        day.tasks = read.list<Task>(u"tasks", &Task::fromJson);
        day.checkin = read.optionalMap<qint64>(u"checkin", &Json::toInteger);
        day.outcome = read.optionalText(u"outcome");
        return read.result(day, error);
    }
    QJsonObject toJson() const
    {
        QJsonObject object{
            {QStringLiteral("id"), id},
            {QStringLiteral("at"), Json::fromDate(at)},
            {QStringLiteral("blocksHeld"), blocksHeld},
            {QStringLiteral("tasks"), Json::encodeList(tasks, [](const Task &t) { return t.toJson(); })}};
        if (checkin)
            object.insert(QStringLiteral("checkin"), Json::encodeMap(*checkin, [](qint64 v) { return QJsonValue(v); }));
        Json::insertIfPresent(object, QStringLiteral("outcome"), outcome);
        return object;
    }
};

QJsonValue parse(const char *json)
{
    // Text that does not parse gives an empty object, so a typing error in a row would show up as
    // a missing member.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

} // namespace

class JsonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Dates are stored as seconds from the start of 2001 in UTC, negative before it. The Unix
    // epoch lies 11,323 days earlier, and 11,323 × 86,400 is 978,307,200.
    void datesAreSecondsSince2001_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<double>("seconds");
        QTest::newRow("reference") << utc(2001, 1, 1) << 0.0;
        QTest::newRow("with milliseconds") << utc(2025, 3, 14, 9, 26, 53, 421) << 763637213.421;
        QTest::newRow("half a second") << utc(2001, 1, 1, 0, 0, 0, 500) << 0.5;
        QTest::newRow("before the reference") << utc(2000, 12, 31, 23, 59, 59, 999) << -0.001;
        QTest::newRow("unix epoch") << utc(1970, 1, 1) << -978307200.0;
    }
    void datesAreSecondsSince2001()
    {
        QFETCH(QDateTime, date);
        QFETCH(double, seconds);
        QCOMPARE(Json::fromDate(date), seconds);
        QCOMPARE(Json::toDate(seconds), date);
        // The same date given in another zone is the same instant.
        QCOMPARE(Json::fromDate(date.toOffsetFromUtc(5 * 3600)), seconds);
    }

    // Walks from 1843 to 3237 in steps of about 90 days, some 5,650 instants. The step is no whole
    // number of seconds, so the milliseconds keep changing.
    void dateRoundTripIsExactThroughJsonText()
    {
        // Every millisecond of a spread of instants survives date -> JSON text -> date.
        for (qint64 ms = -4'000'000'000'000; ms < 40'000'000'000'000; ms += 7'777'777'777 + 13) {
            const QDateTime date = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
            // The array is there because a QJsonDocument holds an array or an object, not a bare
            // number.
            const QByteArray text = QJsonDocument(QJsonArray{Json::fromDate(date)}).toJson(QJsonDocument::Compact);
            const auto back = Json::toDate(QJsonDocument::fromJson(text).array().at(0));
            QVERIFY2(back && *back == date, text.constData());
        }
    }

    void unusableDateNumbersFail()
    {
        // Finite, but far beyond what a 64-bit count of milliseconds can hold.
        QVERIFY(!Json::toDate(1e300));
        QVERIFY(!Json::toDate(std::numeric_limits<double>::infinity()));
        QVERIFY(!Json::toDate(std::numeric_limits<double>::quiet_NaN()));
        // Digits in a string are not converted: a date has to be a JSON number.
        QVERIFY(!Json::toDate(QJsonValue(QStringLiteral("763637213"))));
    }

    void newIdsAreStoredForm()
    {
        QSet<QString> seen;
        for (int i = 0; i < 50; ++i) {
            const QString id = Json::newId();
            // 32 hexadecimal digits and four hyphens, without braces.
            QCOMPARE(id.size(), 36);
            QVERIFY2(Json::isId(id), qPrintable(id));
            seen.insert(id);
        }
        QCOMPARE(seen.size(), 50);
    }

    // Separates two questions: whether a text can be brought to the stored form, and whether it
    // already has it. Lower case passes the first and fails the second.
    void identifierTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("canonical"); // empty: not an identifier
        QTest::addColumn<bool>("stored");
        const QString upper = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
        QTest::newRow("upper case") << upper << upper << true;
        QTest::newRow("lower case") << upper.toLower() << upper << false;
        QTest::newRow("braces") << (QLatin1Char('{') + upper + QLatin1Char('}')) << QString() << false;
        QTest::newRow("no hyphens") << QString(upper).remove(QLatin1Char('-')) << QString() << false;
        // The length and the number of hyphens are still right here, so only a check of their
        // positions can reject it.
        QTest::newRow("hyphen moved") << QStringLiteral("0F8FAD5BD-9CB-469F-A165-70867728950E") << QString() << false;
        QTest::newRow("not hex") << QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950G") << QString() << false;
        QTest::newRow("empty") << QString() << QString() << false;
    }
    void identifierTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, canonical);
        QFETCH(bool, stored);
        // Turns a refusal into an empty string, which is how the rows write "not an identifier".
        QCOMPARE(Json::canonicalId(text).value_or(QString()), canonical);
        QCOMPARE(Json::isId(text), stored);
    }

    void recordRoundTrip()
    {
        Day day;
        day.id = Json::newId();
        day.at = utc(2025, 6, 30, 21, 5, 7, 250);
        day.blocksHeld = 3;
        // The second task has an empty text, which must be written and read as a present member,
        // not taken for a missing one.
        day.tasks = {{QStringLiteral("Write"), true}, {QString(), false}};
        day.checkin = QMap<QString, qint64>{{QStringLiteral("stability"), 4}};
        const QJsonObject json = day.toJson();
        // Passing no error pointer is allowed for callers that do not need the reason.
        QCOMPARE(Day::fromJson(json, nullptr), day);

        // Absent optional members are left out when writing.
        day.checkin.reset();
        // QJsonObject returns its keys sorted, hence the alphabetical order here. Neither checkin,
        // just reset, nor outcome, never set, may appear.
        QCOMPARE(day.toJson().keys(), (QStringList{QStringLiteral("at"), QStringLiteral("blocksHeld"),
                                                   QStringLiteral("id"), QStringLiteral("tasks")}));
    }

    void strictReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error"); // empty: reads
        // A valid id and date shared by the rows, so that only the part added by each row can
        // cause its error. The last row tests the id itself and writes out its own object.
        const QByteArray base = R"("id":"0F8FAD5B-D9CB-469F-A165-70867728950E","at":1.5,)";
        const auto with = [&](const char *rest) { return "{" + base + rest + "}"; };
        QTest::newRow("complete") << with(R"("blocksHeld":2,"tasks":[])") << QString();
        QTest::newRow("unknown member ignored") << with(R"("blocksHeld":2,"tasks":[],"later":{"x":1})") << QString();
        // A number without a fraction counts as an integer however it is written; 2.5 further down
        // is refused.
        QTest::newRow("whole float is an integer") << with(R"("blocksHeld":2.0,"tasks":[])") << QString();
        // Null means absent for an optional member, but is an error of its own for a required one,
        // as the "null required" row shows.
        QTest::newRow("optional null is absent") << with(R"("blocksHeld":2,"tasks":[],"checkin":null)") << QString();
        QTest::newRow("missing required") << with(R"("tasks":[])") << QStringLiteral("$.blocksHeld: missing");
        QTest::newRow("null required") << with(R"("blocksHeld":null,"tasks":[])")
                                       << QStringLiteral("$.blocksHeld: null");
        QTest::newRow("text for integer")
            << with(R"("blocksHeld":"2","tasks":[])") << QStringLiteral("$.blocksHeld: not an integer");
        QTest::newRow("fraction for integer")
            << with(R"("blocksHeld":2.5,"tasks":[])") << QStringLiteral("$.blocksHeld: not an integer");
        // The first task is complete, so the index 1 in the path proves that the failing element
        // is named and not just the list.
        QTest::newRow("bad nested record") << with(R"("blocksHeld":1,"tasks":[{"text":"a","done":true},{"text":"b"}])")
                                           << QStringLiteral("$.tasks[1].done: missing");
        QTest::newRow("number for boolean") << with(R"("blocksHeld":1,"tasks":[{"text":"a","done":1}])")
                                            << QStringLiteral("$.tasks[0].done: not a boolean");
        // Map keys appear quoted in the brackets, which tells them apart from list positions.
        QTest::newRow("bad map value") << with(R"("blocksHeld":1,"tasks":[],"checkin":{"closure":"high"})")
                                       << QStringLiteral("$.checkin[\"closure\"]: not an integer");
        QTest::newRow("optional of another type")
            << with(R"("blocksHeld":1,"tasks":[],"outcome":7)") << QStringLiteral("$.outcome: not a string");
        QTest::newRow("bad identifier") << QByteArray(R"({"id":"x","at":1,"blocksHeld":1,"tasks":[]})")
                                        << QStringLiteral("$.id: not an identifier");
    }
    void strictReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        // Starts empty and is compared in the successful rows too, so reading a good record must
        // not leave a message behind.
        QString reported;
        const auto day = Day::fromJson(parse(json.constData()), &reported);
        QCOMPARE(day.has_value(), error.isEmpty());
        QCOMPARE(reported, error);
    }

    void collectionsFailAsAWhole()
    {
        const QJsonValue list =
            QJsonDocument::fromJson(R"([{"text":"a","done":false},{"text":1,"done":true}])").array();
        QString error;
        // The first element is good, yet nothing of the list is returned: one bad element fails it
        // all.
        QVERIFY(!Json::decodeList<Task>(list, &Task::fromJson, &error));
        QCOMPARE(error, QStringLiteral("$[1].text: not a string"));

        // When the value itself has the wrong type the path is the bare root, $, since no member
        // has been entered.
        QVERIFY(!Json::decodeList<Task>(QJsonValue(QJsonObject()), &Task::fromJson, &error));
        QCOMPARE(error, QStringLiteral("$: not an array"));
        QVERIFY(!Task::fromJson(QJsonValue(3), &error));
        QCOMPARE(error, QStringLiteral("$: not an object"));

        // The key is a day and not an identifier: decodeMap must keep it unchanged as the key of
        // the result.
        const QJsonValue map = QJsonDocument::fromJson(R"({"2025-03-07":{"text":"a","done":true}})").object();
        const auto decoded = Json::decodeMap<Task>(map, &Task::fromJson, &error);
        QVERIFY(decoded);
        QCOMPARE(decoded->value(QStringLiteral("2025-03-07")), (Task{QStringLiteral("a"), true}));
    }
};

VQ_TEST_GUILESS_MAIN(JsonTest)
#include "tst_json.moc"

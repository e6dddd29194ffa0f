/*
 * Checks the conversions between plan messages and JSON in both directions, without a server.
 * Replies go through the read functions, which have to cope with members of the wrong type and
 * fall back to defaults member by member. Request bodies are built from day data and inspected as
 * objects or as encoded bytes. The check-in reply has a table of its own, mostly for the edges of
 * its length.
 */
#include "PlanMessages.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using PlanMessages::Quote;
using PlanMessages::Reading;

// Lets a test table column hold a Reading; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Reading)

namespace {

// Text that does not parse, or whose root is not an object, gives an empty object without an
// error, so a typing slip in a row's JSON would test an empty reply.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class TestPlanMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The member's JSON type decides; a length that cannot be a focus period reads as absent.
    void readsTheCheckIn_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<Reading>("reading");
        // Builds an expected reading with the given length. 25 is what an absent length gives, so
        // with(25) is also the answer to a refused one.
        const auto with = [](int minutes, std::optional<Quote> quote = std::nullopt, bool breath = false) {
            Reading r;
            r.minutes = minutes;
            r.quote = quote;
            r.breathFirst = breath;
            return r;
        };
        QTest::newRow("empty") << QJsonObject() << Reading();
        QTest::newRow("all") << object(R"({"quote":{"text":"Be.","author":"Ann"},"hear":"h","task":"t",
                                          "minutes":40,"breathFirst":true})")
                             << Reading{Quote{u"Be."_s, u"Ann"_s}, u"h"_s, u"t"_s, 40, true};
        QTest::newRow("fraction cut") << object(R"({"minutes":15.9})") << with(15);
        QTest::newRow("12.9") << object(R"({"minutes":12.9})") << with(12);
        QTest::newRow("text minutes") << object(R"({"minutes":"15"})") << with(25);
        QTest::newRow("zero") << object(R"({"minutes":0})") << with(25);
        // 0.5 cut to a whole number is 0, below the shortest length of 1, so the default applies.
        QTest::newRow("under one") << object(R"({"minutes":0.5})") << with(25);
        QTest::newRow("negative") << object(R"({"minutes":-10})") << with(25);
        QTest::newRow("one") << object(R"({"minutes":1})") << with(1);
        QTest::newRow("longest") << object(R"({"minutes":240})") << with(240);
        QTest::newRow("too long") << object(R"({"minutes":241})") << with(25);
        // 1e300 is valid JSON but far outside int, where a C++ conversion is undefined; the row
        // has to end at 25 and not at a cut value.
        QTest::newRow("huge") << object(R"({"minutes":1e300})") << with(25);
        // JSON text cannot spell infinity or NaN, so these two objects are filled directly.
        QJsonObject infinite;
        infinite.insert(u"minutes"_s, std::numeric_limits<double>::infinity());
        QTest::newRow("infinite") << infinite << with(25);
        QJsonObject nan;
        nan.insert(u"minutes"_s, std::numeric_limits<double>::quiet_NaN());
        QTest::newRow("not a number") << nan << with(25);
        // A quote counts only as a whole: without an author that is text, the quote's text is
        // dropped too.
        QTest::newRow("quote without author") << object(R"({"quote":{"text":"Be."}})") << with(25);
        QTest::newRow("quote author not text") << object(R"({"quote":{"text":"Be.","author":3}})") << with(25);
        QTest::newRow("quote not object") << object(R"({"quote":"Be."})") << with(25);
        QTest::newRow("breath as text") << object(R"({"breathFirst":"true"})") << with(25);
        QTest::newRow("task not text") << object(R"({"task":5,"hear":null})") << Reading();
    }
    void readsTheCheckIn()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(Reading, reading);
        QCOMPARE(Reading::read(reply), reading);
    }

    void readsTheOtherModes()
    {
        using namespace PlanMessages;
        QCOMPARE(NextMove::read(object(R"({"action":"Walk","why":"Air"})")), (NextMove{u"Walk"_s, u"Air"_s}));
        QCOMPARE(NextMove::read(object(R"({"action":["Walk"]})")), NextMove());
        QCOMPARE(readSteps(object(R"({"steps":["a",2,"b"]})")), (QStringList{u"a"_s, u"b"_s}));
        QCOMPARE(readSteps(object(R"({"steps":"a"})")), QStringList());
        // "wins" is a list in the request and one text in the reply.
        QCOMPARE(Review::read(object(R"({"wins":"Ran","adjust":"Sleep","focus":"Book"})")),
                 (Review{u"Ran"_s, u"Sleep"_s, u"Book"_s}));
        QCOMPARE(Review::read(object(R"({"wins":["Ran"]})")), Review());
    }

    void leavesTheScreenLinesAtThirty()
    {
        QStringList lines;
        for (int i = 0; i < 45; ++i)
            lines << QString::number(i);
        const QJsonObject body =
            PlanMessages::rudizOvBody(PlanMessages::DayContext(), PlanMessages::ScreenPicture{"x", lines});
        QCOMPARE(body.value(u"screenText"_s).toArray().size(), 30);
        // The single byte x is 0x78; its bits 011110 and 00 give e and A in Base64, padded with
        // two equals signs.
        QCOMPARE(body.value(u"imageBase64"_s).toString(), u"eA=="_s);
        // With no picture the member is absent, not an empty list.
        QVERIFY(!PlanMessages::rudizOvBody(PlanMessages::DayContext(), std::nullopt).contains(u"screenText"_s));
    }

    void sendsAProgressThatIsNotANumberAsNull()
    {
        PlanMessages::ReviewMaterial material;
        material.goals = {{u"g"_s, std::numeric_limits<double>::quiet_NaN()}};
        // JSON has no NaN, and Qt writes it as null. The search text has no space after the colon,
        // so it relies on encode writing compact JSON.
        QCOMPARE(PlanMessages::encode(PlanMessages::reviewBody(material)).contains("\"progress\":null"), true);
    }
};

VQ_TEST_GUILESS_MAIN(TestPlanMessages)
#include "tst_planmessages.moc"

/*
 * Compares JsonWriter's bytes with what QJsonDocument writes in compact form for the same data, so
 * most expected results come from Qt and not from hand-written text. Single values and integers
 * are put in a one-element array, while maps and lists are nested through callbacks that are
 * handed the writer. Optional members and members written beforehand are checked against literal
 * JSON instead. A test opens a container where the call brings no brackets of its own, writes,
 * closes it and then collects the bytes with take().
 */
#include "JsonWriter.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

QString units(std::initializer_list<char16_t> list)
{
    QString text;
    for (char16_t unit : list)
        text.append(QChar(unit));
    return text;
}

// Every unit below 0x20 and the two that JSON escapes besides.
QString controlAndQuotes()
{
    QString text;
    // Starts at U+0000, which a QString holds like any other unit, so the text does not end at it.
    for (char16_t unit = 0; unit < 0x20; ++unit)
        text.append(QChar(unit));
    // A hex escape takes in all hex digits that follow it, so \x7f has to stay last or be followed
    // by something that is no hex digit.
    return text + QStringLiteral("\"\\/ \x7f");
}

// Sends a value to the writer's method for its type. The array around it is needed for the
// comparison: a QJsonDocument has an array or an object at its top, not a bare value.
QByteArray written(const QJsonValue &value)
{
    JsonWriter json(1); // the smallest start, so every write has to grow the buffer
    json.beginArray();
    switch (value.type()) {
    case QJsonValue::String:
        json.string(value.toString());
        break;
    case QJsonValue::Double:
        json.number(value.toDouble());
        break;
    case QJsonValue::Bool:
        json.boolean(value.toBool());
        break;
    // A type without a case leaves the array without an element, so a row of a new type needs a
    // case here first.
    default:
        break;
    }
    json.endArray();
    return json.take();
}

} // namespace

class TestJsonWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each single value comes out as QJsonDocument writes it, inside an array.
    void valuesAreWrittenAsTheDocumentWritesThem_data()
    {
        QTest::addColumn<QJsonValue>("value");
        // A null QString still makes a value of type String, so this row goes through string() and
        // expects two quotes.
        QTest::newRow("empty") << QJsonValue(QString());
        QTest::newRow("plain") << QJsonValue(QStringLiteral("call mum at 5"));
        QTest::newRow("controls, quote, backslash, slash, delete") << QJsonValue(controlAndQuotes());
        // U+FFFF is the last code point that takes three bytes in UTF-8; the next one needs a
        // surrogate pair and four bytes.
        QTest::newRow("two- and three-byte UTF-8") << QJsonValue(QStringLiteral("Grüße, ‚so‘ – 東京\u2028\uffff"));
        QTest::newRow("surrogate pair") << QJsonValue(QStringLiteral("smile 😀 then 𝄞"));
        QTest::newRow("lone high surrogate at the end") << QJsonValue(units({u'a', 0xd83d}));
        QTest::newRow("lone low surrogate") << QJsonValue(units({0xde00, u'b'}));
        // The first unit stands alone and the second belongs to the low one after it. A writer
        // that took two units at each high surrogate would lose the pair.
        QTest::newRow("high surrogate before a pair") << QJsonValue(units({0xd83d, 0xd83d, 0xde00}));
        QTest::newRow("true") << QJsonValue(true);
        QTest::newRow("false") << QJsonValue(false);
        QTest::newRow("zero") << QJsonValue(0.0);
        QTest::newRow("negative zero") << QJsonValue(-0.0);
        // The type of a whole number is still Double, so it goes through number() like the
        // fractions.
        QTest::newRow("whole number as a double") << QJsonValue(1.0);
        QTest::newRow("fraction") << QJsonValue(0.1);
        // The sum is 0.30000000000000004 as a double, so 0.3 would read back as another number.
        QTest::newRow("shortest form") << QJsonValue(0.1 + 0.2);
        QTest::newRow("date in seconds with milliseconds") << QJsonValue(772502400.125);
        QTest::newRow("negative fraction") << QJsonValue(-2.5);
        QTest::newRow("two to the 53rd") << QJsonValue(9007199254740992.0);
        QTest::newRow("minus two to the 53rd") << QJsonValue(-9007199254740992.0);
        // Doubles lie two apart from 2^53 on, so this is the next one after 9007199254740992.
        QTest::newRow("whole, past two to the 53rd") << QJsonValue(9007199254740994.0);
        QTest::newRow("whole, below minus two to the 53rd") << QJsonValue(-9007199254740994.0);
        QTest::newRow("ten to the 15th") << QJsonValue(1e15);
        QTest::newRow("ten to the 16th") << QJsonValue(1e16);
        QTest::newRow("beyond whole numbers") << QJsonValue(1e21);
        // 2^63 is one more than the largest qint64, so it can't be converted to one, while -2^63
        // in the next row just fits.
        QTest::newRow("two to the 63rd") << QJsonValue(9223372036854775808.0);
        QTest::newRow("lowest whole number") << QJsonValue(-9223372036854775808.0);
        QTest::newRow("small") << QJsonValue(1e-7);
        QTest::newRow("smallest") << QJsonValue(5e-324);
        QTest::newRow("largest") << QJsonValue(std::numeric_limits<double>::max());
        // JSON has no form for infinity or for a value that is not a number; QJsonDocument writes
        // null for both.
        QTest::newRow("infinity") << QJsonValue(std::numeric_limits<double>::infinity());
        QTest::newRow("not a number") << QJsonValue(std::nan(""));
    }

    void valuesAreWrittenAsTheDocumentWritesThem()
    {
        QFETCH(QJsonValue, value);
        QCOMPARE(written(value), QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    }

    // Integers have a test of their own because written() passes numbers on as doubles, which
    // would round the larger rows before the writer saw them.
    void integersAreWrittenAsTheDocumentWritesThem_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::newRow("zero") << qint64(0);
        QTest::newRow("negative") << qint64(-5);
        // 2^53 + 1 has no double: a detour through one would give 9007199254740992.
        QTest::newRow("beyond a double's precision") << qint64(9007199254740993);
        QTest::newRow("largest") << std::numeric_limits<qint64>::max();
        // Its magnitude is one more than the largest qint64, so its digits can't be had by
        // negating it first.
        QTest::newRow("lowest") << std::numeric_limits<qint64>::min();
    }

    void integersAreWrittenAsTheDocumentWritesThem()
    {
        QFETCH(qint64, value);
        JsonWriter json;
        json.beginArray();
        json.integer(value);
        json.endArray();
        QCOMPARE(json.take(), QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    }

    // Maps iterate in the order the document keeps object members, escaped keys included; nesting and
    // separators match.
    void nestedMapsAndListsMatchTheDocument()
    {
        // The emoji begins with the unit 0xD83D and so sorts before U+E000 by UTF-16 units,
        // although its code point is the higher one. These two keys tell the two orders apart.
        const QMap<QString, QStringList> members{
            {QString(), {}},
            {QStringLiteral("B"), {QStringLiteral("x")}},
            {QStringLiteral("a"), {QStringLiteral("x"), QString()}},
            {QStringLiteral("ab"), {}},
            {QStringLiteral("é"), {QStringLiteral("\n")}},
            {QStringLiteral("😀"), {}},
            {units({0xe000}), {}},
            {QStringLiteral("say \"hi\""), {}},
        };
        JsonWriter json(1);
        // The outer callback runs for a map in the list and the inner one for a value in that map;
        // the callbacks write no keys or commas themselves. The empty map in the middle must still
        // come out as {}.
        json.list(QList<QMap<QString, QStringList>>{members, {}, members}, [](JsonWriter &out, const auto &map) {
            out.map(map, [](JsonWriter &inner, const QStringList &texts) { inner.stringList(texts); });
        });

        QJsonObject object;
        for (auto it = members.constBegin(); it != members.constEnd(); ++it)
            object.insert(it.key(), QJsonArray::fromStringList(it.value()));
        const QJsonArray expected{object, QJsonObject(), object};
        QCOMPARE(json.take(), QJsonDocument(expected).toJson(QJsonDocument::Compact));
    }

    void optionalMembersAreLeftOutWhenAbsent()
    {
        JsonWriter json;
        json.beginObject();
        json.optional(u"absent", std::optional<bool>(), [](JsonWriter &out, bool value) { out.boolean(value); });
        // The value held is false, so this member shows that the test is for a value being there
        // and not for its being true.
        json.optional(u"present", std::optional<bool>(false), [](JsonWriter &out, bool value) { out.boolean(value); });
        json.endObject();
        QCOMPARE(json.take(), QByteArray(R"({"present":false})"));
    }

    // Members written earlier take their place among the others with the commas they need; none adds nothing.
    void writtenMembersJoinTheOthers_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<bool>("after");
        QTest::addColumn<QByteArray>("expected");

        // The bytes are bare members, without braces and without a comma at either end; the commas
        // to the neighbours are the writer's work.
        QTest::newRow("alone") << false << QByteArray(R"("b":1,"c":"x")") << false << QByteArray(R"({"b":1,"c":"x"})");
        QTest::newRow("between") << true << QByteArray(R"("b":1)") << true << QByteArray(R"({"a":true,"b":1,"d":[]})");
        // With nothing to insert, a and d need one comma between them, not two.
        QTest::newRow("none, between") << true << QByteArray() << true << QByteArray(R"({"a":true,"d":[]})");
        QTest::newRow("none") << false << QByteArray() << false << QByteArray("{}");
    }
    void writtenMembersJoinTheOthers()
    {
        QFETCH(bool, before);
        QFETCH(QByteArray, members);
        QFETCH(bool, after);
        QFETCH(QByteArray, expected);
        JsonWriter json;
        json.beginObject();
        if (before) {
            json.key(u"a");
            json.boolean(true);
        }
        json.writtenMembers(members);
        if (after) {
            json.key(u"d");
            json.stringList({});
        }
        json.endObject();
        QCOMPARE(json.take(), expected);
    }

    // A writer that was taken from starts over.
    void takeLeavesTheWriterEmpty()
    {
        JsonWriter json;
        json.stringList({QStringLiteral("one")});
        QCOMPARE(json.take(), QByteArray(R"(["one"])"));
        // The second result must hold neither the first list nor a comma carried over from it.
        json.stringList({});
        QCOMPARE(json.take(), QByteArray("[]"));
    }
};

// The include below brings in the meta-object code of the Q_OBJECT class, which a class declared
// in a .cpp file needs there.
VQ_TEST_GUILESS_MAIN(TestJsonWriter)
#include "tst_jsonwriter.moc"

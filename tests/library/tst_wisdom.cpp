#include "Wisdom.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Lines = QList<Wisdom::Line>;
Q_DECLARE_METATYPE(std::optional<Lines>)

class TestWisdom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<Lines>>("expected");
        const Wisdom::Line rest{u"a"_s, u"Rest is part of the work."_s, u"Ada Linden"_s};
        const Wisdom::Line near{u"b"_s, u"Stay near."_s, u"Proverbs 1:1"_s};
        QTest::newRow("two lines in file order")
            << R"([{"id":"a","text":"Rest is part of the work.","author":"Ada Linden"},
                  {"id":"b","text":"Stay near.","author":"Proverbs 1:1"}])"_ba
            << std::optional<Lines>(Lines{rest, near});
        QTest::newRow("other keys ignored")
            << R"([{"id":"a","text":"Rest is part of the work.","author":"Ada Linden","tags":[1]}])"_ba
            << std::optional<Lines>(Lines{rest});
        QTest::newRow("empty array") << "[]"_ba << std::optional<Lines>(Lines{});
        QTest::newRow("a record without its author")
            << R"([{"id":"a","text":"Rest is part of the work.","author":"Ada Linden"},{"id":"b","text":"x"}])"_ba
            << std::optional<Lines>();
        QTest::newRow("an id that is a number")
            << R"([{"id":1,"text":"Rest is part of the work.","author":"Ada Linden"}])"_ba << std::optional<Lines>();
        QTest::newRow("a record that is not an object") << R"(["Rest is part of the work."])"_ba
                                                        << std::optional<Lines>();
        QTest::newRow("an object, not an array")
            << R"({"id":"a","text":"Rest is part of the work.","author":"Ada Linden"})"_ba << std::optional<Lines>();
        QTest::newRow("malformed") << R"([{"id":"a",)"_ba << std::optional<Lines>();
        QTest::newRow("nothing") << QByteArray() << std::optional<Lines>();
    }
    void decode()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<Lines>, expected);
        QCOMPARE(Wisdom::decode(json), expected);
    }

    void aResourceThatIsMissingOrBadGivesNoLines()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(Wisdom(dir.filePath(u"missing.json"_s)).lines().isEmpty());
        QFile bad(dir.filePath(u"bad.json"_s));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(R"([{"id":"a","text":"fine","author":"A"},{"id":"b"}])");
        bad.close();
        QVERIFY(Wisdom(bad.fileName()).lines().isEmpty());
    }

    void theLinesThatComeWithTheAppDecode()
    {
        Wisdom wisdom;
        const Lines &lines = wisdom.lines();
        QVERIFY(!lines.isEmpty());
        QSet<QString> ids;
        for (const Wisdom::Line &line : lines) {
            QVERIFY2(!line.text.isEmpty() && !line.author.isEmpty(), qPrintable(line.id));
            QVERIFY2(!ids.contains(line.id), qPrintable(line.id));
            ids.insert(line.id);
        }
    }
};

QTEST_GUILESS_MAIN(TestWisdom)
#include "tst_wisdom.moc"

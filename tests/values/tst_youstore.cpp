#include "YouStore.h"

#include "MemoryDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestYouStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loading_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("people");
        const QByteArray person = R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Mara","reach":"+4912345"})";
        QTest::newRow("a full record") << (R"({"values":["Honesty","Care"],"people":[)" + person + "]}")
                                       << QStringList{u"Honesty"_s, u"Care"_s} << 1;
        QTest::newRow("a lower-case id") << QByteArray(R"({"values":[],"people":[{"id":"0f8fad5b-d9cb-469f-a165-)"
                                                       R"(70867728950e","name":"Mara","reach":""}]})")
                                         << QStringList{} << 1;
        QTest::newRow("four values load as they are")
            << QByteArray(R"({"values":["a","b","c","d"],"people":[],"extra":1})")
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s} << 0;
        QTest::newRow("not JSON") << QByteArray("values") << QStringList{} << 0;
        QTest::newRow("no people") << QByteArray(R"({"values":["Care"]})") << QStringList{} << 0;
        QTest::newRow("a value not text") << QByteArray(R"({"values":["Care",3],"people":[]})") << QStringList{} << 0;
        QTest::newRow("an id not a UUID")
            << QByteArray(R"({"values":["Care"],"people":[{"id":"mara","name":"Mara","reach":""}]})") << QStringList{}
            << 0;
        QTest::newRow("an id in braces")
            << QByteArray(R"({"values":["Care"],"people":[{"id":"{0F8FAD5B-D9CB-469F-A165-70867728950E}",)"
                          R"("name":"Mara","reach":""}]})")
            << QStringList{} << 0;
        QTest::newRow("a person without reach")
            << QByteArray(R"({"values":["Care"],"people":[{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E",)"
                          R"("name":"Mara"}]})")
            << QStringList{} << 0;
    }

    // Anything unreadable leaves both lists empty, and the stored record stays as it was.
    void loading()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, values);
        QFETCH(int, people);
        MemoryDefaults defaults;
        defaults.setData(YouStore::key, stored);
        YouStore store(defaults);
        QCOMPARE(store.values(), values);
        QCOMPARE(store.people().size(), people);
        QCOMPARE(defaults.data(YouStore::key), std::optional<QByteArray>(stored));
    }

    void nothingStoredWritesNothing()
    {
        MemoryDefaults defaults;
        YouStore store(defaults);
        QVERIFY(store.values().isEmpty());
        QVERIFY(!defaults.data(YouStore::key));
    }

    void togglingKeepsAtMostThree()
    {
        MemoryDefaults defaults;
        YouStore store(defaults);
        QSignalSpy changed(&store, &YouStore::valuesChanged);
        for (const QString &value : {u"Honesty"_s, u"Care"_s, u"Courage"_s, u"Play"_s})
            store.toggleValue(value);
        QCOMPARE(store.values(), (QStringList{u"Honesty"_s, u"Care"_s, u"Courage"_s}));
        QCOMPARE(changed.size(), 3);
        store.toggleValue(u"care"_s); // exact comparison: a fourth value, refused
        store.toggleValue(u"Care"_s);
        QCOMPARE(store.values(), (QStringList{u"Honesty"_s, u"Courage"_s}));

        // Each change is written at once, with the people kept, and a new store reads it back.
        const YouStore::Person mara{QUuid::createUuid(), u"Mara"_s, QString()};
        store.setPeople({mara});
        const QJsonObject record = QJsonDocument::fromJson(*defaults.data(YouStore::key)).object();
        QCOMPARE(record.value(u"people"_s).toArray().first().toObject().value(u"id"_s).toString(),
                 mara.id.toString(QUuid::WithoutBraces).toUpper());
        YouStore again(defaults);
        QCOMPARE(again.values(), (QStringList{u"Honesty"_s, u"Courage"_s}));
        QCOMPARE(again.people(), (QList<YouStore::Person>{mara}));
    }
};

QTEST_GUILESS_MAIN(TestYouStore)
#include "tst_youstore.moc"

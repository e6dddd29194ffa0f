/*
 * Checks how StoredJson loads a collection from the settings, keeps a copy of a value it can't
 * read and saves a collection as JSON. A test puts a raw value under a key in its own
 * MemoryDefaults, calls load() with a clock and a decoder, and then looks at the result, the keys
 * and the log. The clock's time becomes part of the copy's key, so tests that expect a copy set
 * it. The log writer belongs to StoredJson as a whole and not to one test, so init() installs it
 * and cleanup() removes it again.
 */
#include "FakeClock.h"
#include "Json.h"
#include "MemoryDefaults.h"
#include "StoredJson.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Decodes a list of texts. One element that is no text fails the whole list: ["secret journal",3]
// is expected to load as nothing, not as a list of one.
std::optional<QList<QString>> decodeNames(const QJsonValue &json, QString *error)
{
    return Json::decodeList<QString>(json, &Json::toText, error);
}

} // namespace

class StoredJsonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test row, so a test counts its own log lines and none from the row before.
    void init()
    {
        m_lines.clear();
        StoredJson::setLogWriter([this](const QString &line) { m_lines.append(line); });
    }
    // The installed function holds a pointer to this object, so it must not stay behind when the
    // object goes.
    void cleanup() { StoredJson::setLogWriter(nullptr); }

    void readableValuesLoad_data()
    {
        QTest::addColumn<Defaults::Value>("stored");
        const QByteArray json = R"(["a","b"])";
        // The same JSON in three stored forms, as bytes, as text and as an array already parsed,
        // which all have to give the same list.
        QTest::newRow("data") << Defaults::Value{Defaults::Type::Data, json};
        QTest::newRow("text") << Defaults::Value{Defaults::Type::Text, QString::fromUtf8(json)};
        QTest::newRow("array") << Defaults::Value{Defaults::Type::Array,
                                                  QJsonArray{QStringLiteral("a"), QStringLiteral("b")}};
    }
    void readableValuesLoad()
    {
        QFETCH(Defaults::Value, stored);
        MemoryDefaults defaults;
        FakeClock clock;
        defaults.set(QStringLiteral("names"), stored);
        QCOMPARE(StoredJson::load(defaults, QStringLiteral("names"), clock, decodeNames),
                 (QList<QString>{QStringLiteral("a"), QStringLiteral("b")}));
        // Reading leaves the settings as they were: no copy appears beside a value that could be
        // read.
        QCOMPARE(defaults.keys(), QStringList{QStringLiteral("names")});
        QVERIFY(m_lines.isEmpty());
    }

    // A missing value is not an unreadable one: load() gives nothing, but there is nothing to copy
    // and nothing to log.
    void absentLoadsNothingAndWritesNothing()
    {
        MemoryDefaults defaults;
        FakeClock clock;
        QVERIFY(!StoredJson::load(defaults, QStringLiteral("names"), clock, decodeNames));
        QVERIFY(defaults.keys().isEmpty());
        QVERIFY(m_lines.isEmpty());
    }

    void unreadableValueIsSetAsideAndLogged_data()
    {
        QTest::addColumn<Defaults::Value>("stored");
        QTest::newRow("not json") << Defaults::Value{Defaults::Type::Data, QByteArray("[\"secret journal")};
        // This is valid JSON that fails in the decoder, at the number; the row before it fails in
        // the parser already.
        QTest::newRow("a bad record") << Defaults::Value{Defaults::Type::Data, QByteArray(R"(["secret journal",3])")};
        QTest::newRow("wrong shape") << Defaults::Value{Defaults::Type::Text,
                                                        QStringLiteral(R"({"secret journal":1})")};
        QTest::newRow("another type") << Defaults::Value{Defaults::Type::Integer, qint64(7)};
    }
    void unreadableValueIsSetAsideAndLogged()
    {
        QFETCH(Defaults::Value, stored);
        MemoryDefaults defaults;
        // The time gives the copy's key below: 09:26:53 UTC on 14 March 2025 becomes
        // 20250314T092653Z.
        FakeClock clock(QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53), Qt::UTC));
        defaults.set(QStringLiteral("names"), stored);

        QVERIFY(!StoredJson::load(defaults, QStringLiteral("names"), clock, decodeNames));

        // The original stays until the store writes, and an exact copy of it is kept aside.
        const QString side = QStringLiteral("names.unreadable.20250314T092653Z");
        QCOMPARE(defaults.keys(), (QStringList{QStringLiteral("names"), side}));
        QCOMPARE(defaults.read(side), stored);
        QCOMPARE(defaults.read(QStringLiteral("names")), stored);
        // The line names the key alone. Since the whole line is compared, the test fails if stored
        // text such as "secret journal" gets into the log.
        QCOMPARE(m_lines, QStringList{QStringLiteral("stored value unreadable key=names")});

        // The store writes its empty collection: the copy survives.
        StoredJson::save(defaults, QStringLiteral("names"), QJsonArray());
        QCOMPARE(defaults.read(side), stored);
    }

    void copiesAreNeverOverwritten()
    {
        MemoryDefaults defaults;
        FakeClock clock(QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53), Qt::UTC));
        const QString key = QStringLiteral("names");
        const QString side = QStringLiteral("names.unreadable.20250314T092653Z");
        defaults.setData(key, "first");
        // The value is not JSON, but setAside() is called directly here and returns the key of the
        // copy it made.
        QCOMPARE(StoredJson::setAside(defaults, key, clock), side);

        // The same bad value on the next start is not copied again.
        QVERIFY(!StoredJson::load(defaults, key, clock, decodeNames));
        // Two keys are the value and its one copy; load() found the same bytes set aside already.
        QCOMPARE(defaults.keys().size(), 2);

        // Another bad value in the same second gets its own copy beside the first.
        defaults.setData(key, "second");
        // The clock has not moved, so the key with this second is taken by other bytes and the new
        // copy gets "-2" after it.
        QCOMPARE(StoredJson::setAside(defaults, key, clock), side + QStringLiteral("-2"));
        QCOMPARE(defaults.data(side), QByteArray("first"));
        QCOMPARE(defaults.data(side + QStringLiteral("-2")), QByteArray("second"));
        // Three rounds give three lines, although the load in the middle made no new copy.
        QCOMPARE(m_lines.size(), 3);
    }

    void saveWritesCompactJsonData()
    {
        MemoryDefaults defaults;
        FakeClock clock;
        const QJsonObject map{{QStringLiteral("2025-03-07"), QJsonArray{QStringLiteral("x")}}};
        StoredJson::save(defaults, QStringLiteral("days"), map);
        QCOMPARE(defaults.data(QStringLiteral("days")), QByteArray(R"({"2025-03-07":["x"]})"));
        // The decoder for the map hands decodeNames on as the decoder of its values, so both
        // levels report through the same error pointer.
        const auto loaded =
            StoredJson::load(defaults, QStringLiteral("days"), clock, [](const QJsonValue &json, QString *error) {
                return Json::decodeMap<QList<QString>>(json, decodeNames, error);
            });
        QVERIFY(loaded);
        QCOMPARE(loaded->value(QStringLiteral("2025-03-07")), QList<QString>{QStringLiteral("x")});
    }

private:
    // The log lines of the current test in the order they came, added by the function that init()
    // installs.
    QStringList m_lines;
};

VQ_TEST_GUILESS_MAIN(StoredJsonTest)
#include "tst_storedjson.moc"

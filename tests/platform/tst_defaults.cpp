#include "MemoryDefaults.h"
#include "SqliteDefaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using Type = Defaults::Type;
Q_DECLARE_METATYPE(Defaults::Value)

class DefaultsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString database() const { return m_dir.filePath(QStringLiteral("settings.sqlite")); }

    std::unique_ptr<Defaults> make(bool sqlite)
    {
        if (sqlite) {
            QFile::remove(database());
            QFile::remove(database() + QStringLiteral("-wal"));
            QFile::remove(database() + QStringLiteral("-shm"));
            return std::make_unique<SqliteDefaults>(database());
        }
        return std::make_unique<MemoryDefaults>();
    }

private Q_SLOTS:
    void typedRoundTrip_data()
    {
        QTest::addColumn<bool>("sqlite");
        QTest::addColumn<Defaults::Value>("value");
        const QList<Defaults::Value> values = {
            {Type::Boolean, false},
            {Type::Integer, qint64(-9007199254740993LL)},
            {Type::Double, 0.1 + 0.2},
            {Type::Text, QStringLiteral("Grüße ✓")},
            {Type::Text, QString()},
            {Type::Data, QByteArray("\x00\x01{not json", 12)},
            {Type::Date, QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC)},
            {Type::TextList, QStringList{QStringLiteral("a"), QString(), QStringLiteral("c")}},
            {Type::Dictionary, QJsonObject{{QStringLiteral("n"), 2}, {QStringLiteral("t"), QStringLiteral("x")}}},
            {Type::Array, QJsonArray{1, QStringLiteral("two"), QJsonObject{}}},
        };
        for (bool sqlite : {false, true})
            for (const auto &value : values)
                QTest::addRow("%s %s %d", sqlite ? "sqlite" : "memory",
                              QMetaEnum::fromType<Type>().valueToKey(int(value.type)), int(values.indexOf(value)))
                    << sqlite << value;
    }

    void typedRoundTrip()
    {
        QFETCH(bool, sqlite);
        QFETCH(Defaults::Value, value);
        auto defaults = make(sqlite);
        defaults->set(QStringLiteral("key"), value);
        QCOMPARE(defaults->read(QStringLiteral("key")), value);
        if (sqlite) {
            defaults.reset();
            SqliteDefaults reopened(database());
            QCOMPARE(reopened.read(QStringLiteral("key")), value);
        }
    }

    void wrongTypeReadsAsAbsent()
    {
        MemoryDefaults defaults;
        defaults.setText(QStringLiteral("voiceOn"), QStringLiteral("yes"));
        QCOMPARE(defaults.boolean(QStringLiteral("voiceOn")), std::nullopt);
        QCOMPARE(defaults.text(QStringLiteral("voiceOn")), QStringLiteral("yes"));
        defaults.setData(QStringLiteral("blob"), "x");
        QCOMPARE(defaults.text(QStringLiteral("blob")), std::nullopt);
        defaults.setInteger(QStringLiteral("n"), 3);
        QCOMPARE(defaults.real(QStringLiteral("n")), 3.0); // a whole number is still a number
        QCOMPARE(defaults.boolean(QStringLiteral("n")), std::nullopt);
        defaults.setReal(QStringLiteral("r"), 2.5);
        QCOMPARE(defaults.integer(QStringLiteral("r")), std::nullopt);
    }

    void absentIsNotEmpty()
    {
        MemoryDefaults defaults;
        QCOMPARE(defaults.text(QStringLiteral("k")), std::nullopt);
        defaults.setText(QStringLiteral("k"), QString());
        QCOMPARE(defaults.text(QStringLiteral("k")), QString());
        QVERIFY(defaults.contains(QStringLiteral("k")));
        defaults.remove(QStringLiteral("k"));
        QVERIFY(!defaults.contains(QStringLiteral("k")));
        QVERIFY(!defaults.value(QStringLiteral("k")).isValid());
    }

    void changeSignalsArePerKeyAndOnlyOnChange()
    {
        MemoryDefaults defaults;
        QSignalSpy spy(&defaults, &Defaults::changed);
        defaults.setBoolean(QStringLiteral("a"), true);
        defaults.setBoolean(QStringLiteral("a"), true); // same value: nothing to announce
        defaults.setInteger(QStringLiteral("a"), 1);    // same key, other type: a change
        defaults.remove(QStringLiteral("missing"));
        defaults.remove(QStringLiteral("a"));
        QCOMPARE(spy.count(), 3);
        for (const auto &call : spy)
            QCOMPARE(call.at(0).toString(), QStringLiteral("a"));
    }

    void variantWritesPickTheType()
    {
        MemoryDefaults defaults;
        defaults.setValue(QStringLiteral("b"), true);
        defaults.setValue(QStringLiteral("i"), 4);
        defaults.setValue(QStringLiteral("s"), QStringLiteral("x"));
        defaults.setValue(QStringLiteral("m"), QVariantMap{{QStringLiteral("k"), 1}});
        QCOMPARE(defaults.boolean(QStringLiteral("b")), true);
        QCOMPARE(defaults.integer(QStringLiteral("i")), 4);
        QCOMPARE(defaults.text(QStringLiteral("s")), QStringLiteral("x"));
        QCOMPARE(defaults.dictionary(QStringLiteral("m"))->value(QStringLiteral("k")).toInt(), 1);
        defaults.setValue(QStringLiteral("s"), QVariant());
        QVERIFY(!defaults.contains(QStringLiteral("s")));
    }

    void keysAreListedSorted()
    {
        auto defaults = make(true);
        defaults->setText(QStringLiteral("zeta"), QStringLiteral("1"));
        defaults->setText(QStringLiteral("alpha"), QStringLiteral("2"));
        defaults->setText(QStringLiteral("mid"), QStringLiteral("3"));
        defaults->remove(QStringLiteral("mid"));
        QCOMPARE(defaults->keys(), (QStringList{QStringLiteral("alpha"), QStringLiteral("zeta")}));
        defaults.reset();
        SqliteDefaults reopened(database());
        QCOMPARE(reopened.keys(), (QStringList{QStringLiteral("alpha"), QStringLiteral("zeta")}));
    }

    void aWriteIsOnDiskWhenItReturns()
    {
        // A second connection sees the value while the first is still open: nothing waits in a buffer.
        auto defaults = make(true);
        defaults->setText(QStringLiteral("homePage"), QStringLiteral("chat"));
        SqliteDefaults other(database());
        QCOMPARE(other.text(QStringLiteral("homePage")), QStringLiteral("chat"));
    }

    void aWriteSurvivesACrashOfTheWriter()
    {
        QFile::remove(database());
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            auto *defaults = new SqliteDefaults(database()); // never closed: the process dies holding it
            defaults->setText(QStringLiteral("intention"), QStringLiteral("walk"));
            ::kill(::getpid(), SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY(WIFSIGNALED(status));
        SqliteDefaults reopened(database());
        QCOMPARE(reopened.text(QStringLiteral("intention")), QStringLiteral("walk"));
    }

    void corruptRowsReadAsAbsent()
    {
        {
            auto defaults = make(true);
            defaults->setDictionary(QStringLiteral("good"), QJsonObject{{QStringLiteral("a"), 1}});
        }
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(database().toUtf8().constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db,
                              "INSERT INTO defaults VALUES ('bad', 7, '{broken'); "
                              "INSERT INTO defaults VALUES ('odd', 99, 'x')",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);
        SqliteDefaults reopened(database());
        QVERIFY(reopened.isPersistent());
        QCOMPARE(reopened.dictionary(QStringLiteral("bad")), std::nullopt);
        QCOMPARE(reopened.read(QStringLiteral("odd")), std::nullopt);
        QVERIFY(reopened.dictionary(QStringLiteral("good")).has_value());
    }

    void unopenableDatabaseKeepsWorkingInMemory()
    {
        SqliteDefaults defaults(QStringLiteral("/proc/no-such-place/settings.sqlite"));
        QVERIFY(!defaults.isPersistent());
        defaults.setInteger(QStringLiteral("n"), 5);
        QCOMPARE(defaults.integer(QStringLiteral("n")), 5);
    }
};

QTEST_GUILESS_MAIN(DefaultsTest)
#include "tst_defaults.moc"
